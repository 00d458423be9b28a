// The games service: results per game id, own results and the chat room.

#include "wire/protocol/integer_text.h"
#include "wire/protocol/reply_forms.h"
#include "server/services/request_values.h"
#include "server/services/service_context.h"
#include "server/text/field_rules.h"

namespace brisknot::server {

namespace reply = protocol::reply;
namespace {

using reply::kRefused;

constexpr int kTopTen = 10;
constexpr int kResultsKeptPerPlayer = 10;
constexpr int kChatMessagesKept = 1000;
constexpr std::size_t kMessageLimit = 80;
constexpr std::size_t kStampLimit = 60;
constexpr long long kMaxScore = 1'000'000'000;
constexpr long long kFirstPlaceReward = 25;
constexpr long long kTopTenReward = 10;

std::string List(const std::vector<RankedResult>& ranked) {
  reply::List list;
  for (const RankedResult& entry : ranked) {
    const Result& r = entry.result;
    list.Add({std::to_string(entry.place), std::to_string(r.id), std::to_string(r.score), ToToken(r.nick),
              ToToken(r.country), ToToken(r.city), ToToken(r.r07), ToToken(r.r08), ToToken(r.r09), ToToken(r.r10)});
  }
  return list.Text();
}

// The game writes "*" straight after the last value.
std::string_view WithoutClosingStar(std::string_view value) {
  return value.ends_with('*') ? value.substr(0, value.size() - 1) : value;
}

long long RewardForPlace(long long place) {
  return place == 1 ? kFirstPlaceReward : place <= kTopTen ? kTopTenReward : 0;
}

// Results bound to accounts come only from the account itself ("pw="), one
// for each cycle the club has seen it complete; the club credits the
// reward for its place there and then.
std::string WriteCycleResult(ServiceContext& context, Result r, const protocol::FormBody& form, std::string_view peer) {
  const auto account = Authenticate(context, r.nick, form.Value("pw"), peer);
  if (!account) return std::string(kRefused);
  r.nick = account->nick;  // as the account spells it, whatever the case sent
  // The score is the one the club followed through the cycle's matches.
  if (context.storage.ReadRatedPace(account->nick).cycle_score != r.score) return std::string(kRefused);
  const auto place = context.storage.AddCycleResult(r, kResultsKeptPerPlayer, RewardForPlace);
  return place ? reply::Number(*place) : std::string(kRefused);
}

std::string WriteResult(ServiceContext& context, int gid, const protocol::FormBody& form, std::string_view peer) {
  Result r;
  r.gid = gid;
  r.nick = TextField(form, "nick");
  r.city = TextField(form, "city");
  r.country = TextField(form, "country");
  r.r07 = form.Value("R7");
  r.r08 = ToToken(form.Value("R8"), 10);
  r.r09 = ToToken(form.Value("R9"), kStampLimit);
  r.r10 = ToToken(WithoutClosingStar(form.Value("R10")), kMessageLimit);
  const auto score = protocol::ParseInteger(form.Value("score"), -kMaxScore, kMaxScore);
  const bool country_valid = IsCountryCode(r.country) || IsCountryShortName(r.country);
  if (!score || !IsPassportName(r.nick) || !IsCity(r.city) || !country_valid || !IsSex(r.r07)) {
    return std::string(kRefused);
  }
  r.score = *score;
  if (gid == kChatGid) {
    if (!context.chat_flood->Admit(peer, context.now_ms())) return std::string(kRefused);
    return reply::Number(context.storage.AddChatMessage(r, kChatMessagesKept));
  }
  if (gid == kAccountGid) return WriteCycleResult(context, r, form, peer);
  return reply::Number(context.storage.AddResult(r, kResultsKeptPerPlayer));
}

}  // namespace

bool IsKnownGid(int gid) {
  return gid == kChatGid || gid == kWindowsGid || gid == kMobileGid || gid == kAccountGid;
}

std::string HandleGamesRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const bool counting = form.Has("rgid");
  const auto gid = protocol::ParseInteger(form.Value(counting ? "rgid" : "gid"), 1, 99999);
  if (!gid || !IsKnownGid(static_cast<int>(*gid))) return std::string(kRefused);
  const int id = static_cast<int>(*gid);
  if (counting) return reply::Number(context.storage.CountResults(id));
  if (form.Has("score")) return WriteResult(context, id, form, peer);
  if (form.Has("nick")) {
    const auto nick = TextField(form, "nick");
    const auto city = TextField(form, "city");
    if (!IsPassportName(nick) || !IsCity(city)) return std::string(kRefused);
    return List(context.storage.PlayerResults(id, nick, city, kTopTen));
  }
  if (id == kChatGid) return List(context.storage.NewestMessages(id, kTopTen));
  return List(context.storage.TopResults(id, kTopTen));
}

MemoryRead GamesMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view) {
  const auto gid = protocol::ParseInteger(form.Value("gid"), 1, 99999);
  if (form.Has("rgid") || form.Has("score") || form.Has("nick") || !gid || !IsKnownGid(static_cast<int>(*gid))) {
    return {};
  }
  const int id = static_cast<int>(*gid);
  return [&context, id]() -> std::optional<std::string> {
    const auto kept = id == kChatGid ? context.storage.KeptNewestMessages(id, kTopTen)
                                     : context.storage.KeptTopResults(id, kTopTen);
    if (!kept) return std::nullopt;
    return List(*kept);
  };
}

}  // namespace brisknot::server
