#include "online/club/games_requests.h"

#include "online/club/record_tokens.h"
#include "online/club/service_reply.h"
#include "platform/program_version.h"
#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"

namespace brisknot::club {
namespace {

using protocol::EncodedDirectBody;
using protocol::ListBody;


TopTenRead ReadRecords(const Exchange& exchange, int gid) {
  TopTenRead read;
  for (TQelRecord& r : read.entries) r.GID = gid;
  const auto answer = Answer(exchange);
  if (!answer) return read;
  read.ok = ReadListInto(*answer, read.entries, [](RecordTokens& tokens, TQelRecord& r) {
    tokens.Integer(1, r.Place);
    tokens.Integer(3, r.Score);
    tokens.Text(4, r.Nick);
    tokens.Text(5, r.Country);
    tokens.Text(6, r.City);
    tokens.Text(7, r.R07);
    tokens.Text(8, r.R08);
    tokens.Text(9, r.R09);
    tokens.Text(10, r.R10);
  });
  return read;
}

}  // namespace

std::optional<long long> ReadGameCount(ClubLink& link, int gid) {
  return NumberAnswer(link.Post(link.addresses().games, ListBody({{"rgid", std::to_string(gid)}})));
}

TopTenRead ReadTopTen(ClubLink& link, int gid) {
  return ReadRecords(link.Post(link.addresses().games, ListBody({{"gid", std::to_string(gid)}})), gid);
}

TopTenRead ReadOwnResults(ClubLink& link, int gid, const std::string& nick, const std::string& city) {
  return ReadRecords(
      link.Post(link.addresses().games,
                EncodedDirectBody({{"gid", std::to_string(gid)}, {"nick", nick}, {"city", city}})),
      gid);
}

std::optional<long long> WriteResult(ClubLink& link, const GameResult& r) {
  protocol::Fields fields = {{"gid", std::to_string(r.gid)}, {"nick", r.nick}};
  if (r.gid == kGidAccountResults) fields.emplace_back("pw", r.password);
  fields.insert(fields.end(), {{"city", r.city}, {"country", r.country}, {"score", std::to_string(r.score)},
                               {"R7", r.r7}, {"R8", std::string(platform::ProgramVersion())}, {"R9", r.r9}, {"R10", r.r10 + "*"}});
  return NumberAnswer(link.Post(link.addresses().games, EncodedDirectBody(fields)));
}

}  // namespace brisknot::club
