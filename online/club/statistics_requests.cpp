#include "online/club/statistics_requests.h"

#include "online/club/record_tokens.h"
#include "online/club/service_reply.h"
#include "wire/protocol/reply_forms.h"
#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"

namespace brisknot::club {
namespace {

using protocol::EncodedDirectBody;
using protocol::Fields;

bool SendCounters(ClubLink& link, Fields fields) {
  return MarkerAnswer(link.Post(link.addresses().statistics, EncodedDirectBody(fields)), protocol::reply::kOk);
}

}  // namespace

StatsRead ReadStats(ClubLink& link, int gid) {
  StatsRead read;
  read.stat.GID = gid;
  const auto answer =
      Answer(link.Post(link.addresses().statistics, protocol::ListBody({{"gid", std::to_string(gid)}})));
  const auto text = answer ? protocol::RecordText(*answer, '*') : std::nullopt;
  if (!text) return read;
  RecordTokens tokens(protocol::SplitRecord(*text));
  TQelStat& s = read.stat;
  tokens.Integer(1, s.Stat1);
  tokens.Integer(2, s.Stat2);
  tokens.Integer(3, s.Stat3);
  tokens.Text(4, s.Stat4);
  for (std::size_t i = 0; i < s.StatX.size(); ++i) tokens.Integer(5 + i, s.StatX[i]);
  tokens.Integer(17, s.StatY);
  tokens.Text(18, s.StatZ);
  read.ok = tokens.Parsed();
  return read;
}

bool SendLaunch(ClubLink& link, int gid, const std::string& stat1, const std::string& stat2) {
  return SendCounters(link, {{"gid", std::to_string(gid)}, {"stat1", stat1}, {"stat2", stat2}});
}

bool SendLike(ClubLink& link, int gid, const std::string& stat3, const std::string& stat4) {
  return SendCounters(link, {{"gid", std::to_string(gid)}, {"stat3", stat3}, {"stat4", stat4}});
}

bool SendMatchStats(ClubLink& link, int gid, const std::array<long long, 12>& counters) {
  Fields fields = {{"gid", std::to_string(gid)}};
  for (std::size_t i = 0; i < counters.size(); ++i) {
    fields.emplace_back("R" + std::to_string(i + 1), std::to_string(counters[i]));
  }
  return SendCounters(link, fields);
}

}  // namespace brisknot::club
