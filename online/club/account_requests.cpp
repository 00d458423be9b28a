/*
 * Sends requests to the club's account service and reads the replies. Each function posts one form
 * to the account address; the form carries the nick and password where needed and a label field
 * that differs per function. Marker replies decide the yes-or-no outcomes. Record replies are read
 * as numbered tokens, or for profiles as '~'-separated fields. Apart from the link, the calls
 * share no state.
 */
#include "online/club/account_requests.h"

#include <array>
#include <functional>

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

// The profile's fields in the order they travel (WebSite before Skype).
std::array<std::string*, 14> TravelOrder(TInfo14& i) {
  // Reading and saving both use this order, so the two agree on which text belongs to which field.
  return {&i.Name1, &i.Name2, &i.About, &i.Telephone, &i.EMailO, &i.WebSite, &i.Skype,
          &i.OK,    &i.VK,    &i.Telegram, &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
}

// Field names sent by SaveProfile, paired by position with TravelOrder.
constexpr std::array<const char*, 14> kProfileFieldNames = {
    "namei", "name2", "about", "telephone", "emailo", "website", "skype",
    "ok",    "vk",    "telegram", "facebook", "twitter", "instagramm", "youtube"};

}  // namespace

Created CreateAccount(ClubLink& link, const TQelUser& u) {
  // Every value goes as text: Sex as a one-character string, and R04 to R06 in decimal.
  const auto answer = Answer(link.Post(
      link.addresses().account,
      EncodedDirectBody({{"nick", u.Nick}, {"pw", u.Pw}, {"city", u.City}, {"country1", u.Country1},
                         {"country2", u.Country2}, {"sex", std::string(1, u.Sex)}, {"email", u.EMail},
                         {"dater", u.DateR}, {"R01", u.R01}, {"R02", u.R02}, {"R03", u.R03},
                         {"R04", std::to_string(u.R04)}, {"R05", std::to_string(u.R05)},
                         {"R06", std::to_string(u.R06)}})));
  // No answer, or an answer that is neither marker, counts as failed.
  if (!answer) return Created::kFailed;
  if (IsMarker(*answer, reply::kTaken)) return Created::kNickTaken;
  if (IsMarker(*answer, reply::kOk)) return Created::kCreated;
  return Created::kFailed;
}

AccountRead ReadAccount(ClubLink& link, const std::string& nick, const std::string& password) {
  AccountRead read;
  read.user.Nick = nick;
  read.user.Pw = password;
  const auto answer =
      Answer(link.Post(link.addresses().account, ListBody({{"nick", nick}, {"pw", password}, {"label0", "0"}})));
  // With no answer, ok stays false and user holds only the nick and password.
  if (!answer) return read;
  RecordTokens tokens(protocol::ReadRecord(*answer));
  TQelUser& u = read.user;
  // Fields are read from token 1 onward, in the order the record carries them.
  tokens.Text(1, u.City);
  tokens.Text(2, u.Country1);
  tokens.Text(3, u.Country2);
  tokens.Char(4, u.Sex);
  tokens.Text(5, u.EMail);
  tokens.Text(6, u.DateR);
  tokens.Text(7, u.R01);
  tokens.Text(8, u.R02);
  tokens.Text(9, u.R03);
  tokens.Integer(10, u.R04);
  tokens.Integer(11, u.R05);
  tokens.Integer(12, u.R06);
  // ok follows Parsed(), so a missing or malformed field leaves it false.
  read.ok = tokens.Parsed();
  return read;
}

std::optional<long long> ReadMemberCount(ClubLink& link) {
  // NumberAnswer gives nothing when no number came back.
  return NumberAnswer(link.Post(link.addresses().account, EncodedDirectBody({{"label1", "0"}})));
}

std::optional<long long> ReadBalance(ClubLink& link, const std::string& nick, const std::string& password) {
  const auto answer = Answer(
      link.Post(link.addresses().account, ListBody({{"nick", nick}, {"pw", password}, {"labelqelread", "0"}})));
  if (!answer) return std::nullopt;
  const auto text = protocol::RecordText(*answer);
  if (!text) return std::nullopt;
  std::int32_t balance = 0;
  RecordTokens tokens({std::string(*text)});
  // The balance is read as a 32-bit number and then widened to long long.
  tokens.Integer(1, balance);
  return tokens.Parsed() ? std::optional<long long>(balance) : std::nullopt;
}

bool ChangeBalance(ClubLink& link, const std::string& nick, const std::string& password, long long amount) {
  // True only when the club answers with the OK marker.
  return MarkerAnswer(link.Post(link.addresses().account,
                                EncodedDirectBody({{"nick", nick}, {"pw", password}, {"labelqelsave", "0"},
                                                   {"R04", std::to_string(amount)}})),
                      reply::kOk);
}

TransferResult TransferQels(ClubLink& link, const std::string& nick, const std::string& password,
                            const std::string& to, long long amount) {
  const auto answer = Answer(link.Post(link.addresses().account,
                                       EncodedDirectBody({{"nick", nick}, {"pw", password},
                                                          {"labelqeltransfer", "0"}, {"to", to},
                                                          {"R04", std::to_string(amount)}})));
  if (!answer) return TransferResult::kNoConnect;
  if (IsMarker(*answer, reply::kOk)) return TransferResult::kDone;
  // On this request the kTaken marker means the balance is short.
  if (IsMarker(*answer, reply::kTaken)) return TransferResult::kNotEnough;
  return TransferResult::kRefused;
}

std::optional<TInfo14> ReadProfile(ClubLink& link, const std::string& nick) {
  const auto answer =
      Answer(link.Post(link.addresses().account, ListBody({{"nick", nick}, {"labelinforead", "0"}})));
  // RecordText is tried only when an answer came.
  const auto text = answer ? protocol::RecordText(*answer) : std::nullopt;
  if (!text) return std::nullopt;
  TInfo14 info;
  std::string_view rest = *text;
  for (std::string* field : TravelOrder(info)) {
    // Each field runs to the next '~' or to the end. Once the text is used up, the remaining
    // fields are empty: "a~b" gives Name1 "a", Name2 "b" and the other twelve "".
    const std::size_t end = std::min(rest.find('~'), rest.size());
    *field = std::string(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return info;
}

bool SaveProfile(ClubLink& link, const std::string& nick, const std::string& password, const TInfo14& info) {
  protocol::Fields fields = {{"nick", nick}, {"pw", password}, {"labelinfosave", "0"}};
  // TravelOrder needs mutable fields, so it works on a copy of the const info.
  TInfo14 copy = info;
  const auto order = TravelOrder(copy);
  // Names and values are paired by index.
  for (std::size_t i = 0; i < order.size(); ++i) fields.emplace_back(kProfileFieldNames[i], *order[i]);
  return MarkerAnswer(link.Post(link.addresses().account, EncodedDirectBody(fields)), reply::kOk);
}

}  // namespace brisknot::club
