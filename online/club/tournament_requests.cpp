#include "online/club/tournament_requests.h"

#include "online/club/record_tokens.h"
#include "online/club/service_reply.h"
#include "wire/protocol/reply_forms.h"
#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"

namespace brisknot::club {
namespace {

using protocol::EncodedDirectBody;
using protocol::ListBody;
namespace reply = protocol::reply;

const std::string kGid = std::to_string(kTournamentGame);

// Eight tokens of a seat's player from token `first`.
void ReadClient(RecordTokens& tokens, std::size_t first, TQelClient& c) {
  tokens.Text(first, c.Nick);
  tokens.Integer(first + 1, c.Score);
  tokens.Integer(first + 2, c.Kon);
  tokens.Integer(first + 3, c.Rating);
  tokens.Text(first + 4, c.Country);
  tokens.Text(first + 5, c.City);
  tokens.Char(first + 6, c.Sex);
  tokens.Text(first + 7, c.IP);
}

}  // namespace

TablesRead ReadTables(ClubLink& link) {
  TablesRead read;
  const auto answer =
      Answer(link.Post(link.addresses().tournament, ListBody({{"readtable10" + kGid, "0"}, {"gid", kGid}})));
  if (!answer) return read;
  read.ok = ReadListInto(*answer, read.tables, [](RecordTokens& tokens, TQelTable& t) {
    tokens.Integer(1, t.Number);
    tokens.Text(2, t.IP);
    tokens.Integer(3, t.Port);
    tokens.Text(4, t.Free);
    tokens.Integer(5, t.R1);
    tokens.Text(6, t.R2);
    ReadClient(tokens, 7, t.Seats[0]);
    ReadClient(tokens, 15, t.Seats[1]);
  });
  return read;
}

SeatTaken TakeSeat(ClubLink& link, int table, int seat, SeatAction action, const TQelClient& c,
                   const std::string& password) {
  const std::string s = std::to_string(seat);
  const auto answer = Answer(link.Post(
      link.addresses().tournament,
      EncodedDirectBody({{"clienton" + s, "0"}, {"gid", kGid}, {"num", std::to_string(table)},
                         {"can", std::to_string(static_cast<int>(action))}, {"nick" + s, c.Nick},
                         {"pw" + s, password}, {"score" + s, std::to_string(c.Score)},
                         {"kon" + s, std::to_string(c.Kon)}, {"rating" + s, std::to_string(c.Rating)},
                         {"country" + s, c.Country}, {"city" + s, c.City}, {"sex" + s, std::string(1, c.Sex)},
                         {"ip" + s, c.IP}})));
  if (!answer) return SeatTaken::kFailed;
  if (IsMarker(*answer, reply::kOk)) return SeatTaken::kTaken;
  if (IsMarker(*answer, reply::kTaken)) return SeatTaken::kOccupied;
  return SeatTaken::kFailed;
}

SeatRead ReadSeat(ClubLink& link, int table, int seat) {
  SeatRead read;
  const auto answer = Answer(link.Post(
      link.addresses().tournament,
      ListBody({{"readclient" + std::to_string(seat), "0"}, {"gid", kGid}, {"num", std::to_string(table)}})));
  if (!answer) return read;
  RecordTokens tokens(protocol::ReadRecord(*answer));
  ReadClient(tokens, 1, read.client);
  read.ok = tokens.Parsed();
  return read;
}

ServerState ReadServerState(ClubLink& link) {
  ServerState state;
  const auto answer =
      Answer(link.Post(link.addresses().tournament, ListBody({{"serverinforead", "0"}, {"gid", kGid}})));
  if (!answer) return state;
  RecordTokens tokens(protocol::ReadRecord(*answer));
  tokens.Char(1, state.state);
  tokens.Text(2, state.text);
  state.ok = tokens.Parsed();
  return state;
}

TourRating ReadTourRating(ClubLink& link, const std::string& nick) {
  TourRating rating;
  const auto answer = Answer(
      link.Post(link.addresses().tournament, EncodedDirectBody({{"readrating" + kGid, "0"}, {"nick", nick}})));
  if (!answer) return rating;
  RecordTokens tokens(protocol::ReadRecord(*answer));
  std::int32_t score = 0;
  tokens.Integer(1, score);
  tokens.Integer(2, rating.kon);
  tokens.Integer(3, rating.rating);
  if (tokens.Parsed()) rating.score = score;
  return rating;
}

TourTopTenRead ReadTourTopTen(ClubLink& link, char kind) {
  TourTopTenRead read;
  for (TQelRecord& r : read.entries) r.GID = kTournamentGame;
  const auto answer = Answer(link.Post(link.addresses().tournament,
                                       ListBody({{"top10" + std::string(1, kind) + kGid, "0"}, {"nick", "z"}})));
  if (!answer) return read;
  read.ok = ReadListInto(*answer, read.entries, [](RecordTokens& tokens, TQelRecord& r) {
    tokens.Integer(1, r.Place);
    tokens.Text(2, r.Nick);
    tokens.Text(3, r.City);
    tokens.Text(4, r.Country);
    tokens.Text(5, r.R07);
    tokens.Integer(6, r.Score);
  });
  return read;
}

std::optional<long long> ReadTourPlace(ClubLink& link, char kind, long long value) {
  const char* field = kind == 's' ? "score1" : kind == 'r' ? "rating1" : "kon1";
  return NumberAnswer(link.Post(link.addresses().tournament,
                                EncodedDirectBody({{"place" + std::string(1, kind) + kGid, "0"},
                                                   {field, std::to_string(value)}})));
}

}  // namespace brisknot::club
