#include "online/club/rating_requests.h"

#include "online/club/record_tokens.h"
#include "online/club/service_reply.h"
#include "wire/protocol/real_number.h"
#include "wire/protocol/reply_forms.h"
#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"

namespace brisknot::club {

using protocol::EncodedDirectBody;
using protocol::ListBody;

RatingTop ReadRatingTop(ClubLink& link) {
  RatingTop top;
  const auto answer = Answer(link.Post(link.addresses().account, ListBody({{"crdginkon", "0"}})));
  if (!answer) return top;
  top.ok = ReadListInto(*answer, top.entries, [](RecordTokens& tokens, TQelTop10& e) {
    tokens.Text(2, e.Nick);
    tokens.Text(3, e.City);
    tokens.Text(5, e.Country);
    tokens.Char(6, e.Sex);
    tokens.Real(7, e.Rating);
  });
  return top;
}

std::optional<long long> ReadRatingPlace(ClubLink& link, double rating) {
  return NumberAnswer(
      link.Post(link.addresses().account, EncodedDirectBody({{"crdginrating", protocol::WriteRealNumber(rating)}})));
}

GameRecordRead ReadGameRecord(ClubLink& link, const std::string& nick, const std::string& password) {
  GameRecordRead read;
  const auto answer =
      Answer(link.Post(link.addresses().account, ListBody({{"nick", nick}, {"pw", password}, {"crdginbest", "0"}})));
  if (!answer) return read;
  RecordTokens tokens(protocol::ReadRecord(*answer));
  TQelGame& g = read.game;
  tokens.Integer(1, g.Kon);
  tokens.Integer(2, g.Best);
  tokens.Real(3, g.Rating);
  tokens.Integer(4, g.Sessions);
  tokens.Integer(5, g.KonL);
  tokens.Integer(6, g.Score);
  tokens.Integer(7, g.R1);
  tokens.Text(8, g.R2);
  read.ok = tokens.Parsed();
  return read;
}

bool SaveGameRecord(ClubLink& link, const std::string& nick, const std::string& password, const TQelGame& g) {
  return MarkerAnswer(
      link.Post(link.addresses().account,
                EncodedDirectBody({{"nick", nick}, {"pw", password}, {"crdginkon", std::to_string(g.Kon)},
                                   {"crdginbest", std::to_string(g.Best)},
                                   {"crdginrating", protocol::WriteRealNumber(g.Rating)},
                                   {"crdginses", std::to_string(g.Sessions)}, {"crdginkonl", std::to_string(g.KonL)},
                                   {"crdginscore", std::to_string(g.Score)}, {"crdginR1", std::to_string(g.R1)},
                                   {"crdginR2", g.R2}})),
      protocol::reply::kOk);
}

}  // namespace brisknot::club
