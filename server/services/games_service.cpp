// The games service: results per game id, own results and the chat room.

#include "server/http/reply_forms.h"
#include "server/services/service_context.h"
#include "server/text/field_rules.h"

namespace brisknot::server {
namespace {

using reply::kRefused;

constexpr int kTopTen = 10;
constexpr int kResultsKeptPerPlayer = 10;
constexpr int kChatMessagesKept = 1000;
constexpr std::size_t kMessageLimit = 80;
constexpr std::size_t kStampLimit = 60;
constexpr long long kMaxScore = 1'000'000'000;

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

std::string WriteResult(ServiceContext& context, int gid, const FormBody& form) {
  Result r;
  r.gid = gid;
  r.nick = form.Value("nick");
  r.city = form.Value("city");
  r.country = form.Value("country");
  r.r07 = form.Value("R7");
  r.r08 = ToToken(form.Value("R8"), 10);
  r.r09 = ToToken(form.Value("R9"), kStampLimit);
  r.r10 = ToToken(WithoutClosingStar(form.Value("R10")), kMessageLimit);
  const auto score = ParseInteger(form.Value("score"), -kMaxScore, kMaxScore);
  const bool country_valid = IsCountryCode(r.country) || IsCountryShortName(r.country);
  if (!score || !IsPassportName(r.nick) || !IsCity(r.city) || !country_valid || !IsSex(r.r07)) {
    return std::string(kRefused);
  }
  r.score = *score;
  if (gid == kChatGid) return reply::Number(context.storage.AddChatMessage(r, kChatMessagesKept));
  // Results bound to accounts belong to existing accounts; a top-ten place
  // there earns a reward the player may credit once.
  if (gid == kAccountGid && !context.storage.FindAccount(r.nick)) return std::string(kRefused);
  const long long place = context.storage.AddResult(r, kResultsKeptPerPlayer);
  if (gid == kAccountGid && place <= kTopTen) context.storage.OfferReward(r.nick, place == 1 ? 25 : 10);
  return reply::Number(place);
}

}  // namespace

bool IsKnownGid(int gid) {
  return gid == kChatGid || gid == kWindowsGid || gid == kMobileGid || gid == kAccountGid;
}

std::string HandleGamesRequest(ServiceContext& context, const FormBody& form) {
  const bool counting = form.Has("rgid");
  const auto gid = ParseInteger(form.Value(counting ? "rgid" : "gid"), 1, 99999);
  if (!gid || !IsKnownGid(static_cast<int>(*gid))) return std::string(kRefused);
  const int id = static_cast<int>(*gid);
  if (counting) return reply::Number(context.storage.CountResults(id));
  if (form.Has("score")) return WriteResult(context, id, form);
  if (form.Has("nick")) {
    const auto nick = form.Value("nick");
    const auto city = form.Value("city");
    if (!IsPassportName(nick) || !IsCity(city)) return std::string(kRefused);
    return List(context.storage.PlayerResults(id, nick, city, kTopTen));
  }
  if (id == kChatGid) return List(context.storage.NewestMessages(id, kTopTen));
  return List(context.storage.TopResults(id, kTopTen));
}

}  // namespace brisknot::server
