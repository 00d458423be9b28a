// The account service: accounts, profiles, game records, ratings and Qels.

#include <cmath>

#include "wire/protocol/integer_text.h"
#include "wire/protocol/real_number.h"
#include "wire/protocol/reply_forms.h"
#include "server/services/photo_service.h"
#include "server/services/rated_bounds.h"
#include "server/services/request_values.h"
#include "server/services/service_context.h"
#include "server/text/field_rules.h"
#include "server/text/marker_letters.h"

namespace brisknot::server {

namespace reply = protocol::reply;
namespace {

using reply::kOk;
using reply::kRefused;
using reply::kTaken;

constexpr int kTopTen = 10;
constexpr long long kMaxQels = 1'000'000'000;
constexpr double kMaxRatingMagnitude = 1e7;
constexpr int kCycleMatches = 20;
// Lengths of the profile texts, in travel order (WebSite before Skype).
constexpr std::array<std::size_t, kProfileTexts> kProfileLimits = {20, 20, 50, 20, 50, 50, 50,
                                                                   50, 50, 50, 60, 50, 50, 50};
constexpr std::array<const char*, kProfileTexts> kProfileFields = {
    "namei", "name2", "about", "telephone", "emailo", "website", "skype",
    "ok",    "vk",    "telegram", "facebook", "twitter", "instagramm", "youtube"};

// The account of a request's nick and password, when both are right.
std::optional<Account> Authenticate(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  return server::Authenticate(context, form.Value("nick"), form.Value("pw"), peer);
}

std::string CreateAccount(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  Account a;
  a.nick = form.Value("nick");
  const std::string password(form.Value("pw"));
  a.city = TextField(form, "city");
  a.country1 = TextField(form, "country1");
  a.country2 = form.Value("country2");
  a.sex = form.Value("sex");
  a.email = TextField(form, "email");
  // The date comes in the player's own short date format; it and the
  // reserved texts are only ever shown, so they are kept as safe tokens.
  a.date_registered = ToToken(form.Value("dater"), 20);
  a.r01 = ToToken(form.Value("R01"), 20);
  a.r02 = ToToken(form.Value("R02"), 20);
  a.r03 = ToToken(form.Value("R03"), 20);
  const bool valid = IsAccountNick(a.nick) && IsPassword(password) && IsCity(a.city) &&
                     IsCountryShortName(a.country1) && IsCountryCode(a.country2) && IsSex(a.sex) &&
                     IsEmail(a.email);
  if (!valid) return std::string(kRefused);
  // A taken nick is told without the cost of a hash.
  if (context.storage.FindAccount(a.nick)) return std::string(kTaken);
  const auto admitted = context.creations->Admit(peer, context.now_ms());
  if (!admitted) return std::string(kRefused);
  // The balance is the club's to keep: a new account starts with none,
  // whatever the request says.
  a.balance = 0;
  const SaltedHash hash = HashPassword(password);
  a.password_salt = hash.salt;
  a.password_hash = hash.hash;
  switch (context.storage.CreateAccount(a)) {
    case Storage::Created::Ok:
      return std::string(kOk);
    case Storage::Created::NickTaken:
      return std::string(kTaken);
    case Storage::Created::Failed:
      break;
  }
  return std::string(kRefused);
}

// The game reads this reply as a refusal when it holds "no" anywhere.
std::string AccountReply(const Account* a) {
  if (!a) return std::string(kRefused);
  return WithoutMarkers(reply::Record({ToToken(a->city), ToToken(a->country1), ToToken(a->country2),
                                      ToToken(a->sex), ToToken(a->email), ToToken(a->date_registered),
                                      ToToken(a->r01), ToToken(a->r02), ToToken(a->r03), std::to_string(a->balance),
                                      std::to_string(a->r05), std::to_string(a->r06)}));
}

std::string ReadAccount(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  return AccountReply(a ? &*a : nullptr);
}

std::string ReadBalance(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  return a ? reply::Number(a->balance) : std::string(kRefused);
}

// Only spending changes a balance directly. The club credits a cycle's
// reward itself when it records the result; the game then asks to credit
// that amount, which is answered "ok" once without paying again. Qels move
// between members through a transfer.
std::string ChangeBalance(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  const auto delta = protocol::ParseInteger(form.Value("R04"), -kMaxQels, kMaxQels);
  if (!a || !delta) return std::string(kRefused);
  if (*delta > 0) return std::string(context.storage.ConfirmReward(a->nick, *delta) ? kOk : kRefused);
  return std::string(context.storage.ChangeBalance(a->nick, *delta) == Storage::Moved::Ok ? kOk : kRefused);
}

std::string TransferQels(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  const auto to = form.Value("to");
  const auto amount = protocol::ParseInteger(form.Value("R04"), 1, kMaxQels);
  if (!a || !amount || !IsAccountNick(to)) return std::string(kRefused);
  switch (context.storage.Transfer(a->nick, to, *amount)) {
    case Storage::Moved::Ok:
      return std::string(kOk);
    case Storage::Moved::NotEnough:
      return std::string(kTaken);
    case Storage::Moved::UnknownAccount:
      break;
  }
  return std::string(kRefused);
}

std::string ReadProfile(ServiceContext& context, const protocol::FormBody& form) {
  const auto nick = form.Value("nick");
  if (!IsAccountNick(nick)) return std::string(kRefused);
  const auto profile = context.storage.ReadProfile(nick);
  if (!profile) return std::string(kRefused);
  std::string text = "$";
  for (std::size_t i = 0; i < kProfileTexts; ++i) {
    if (i) text += '~';
    text += ToProfileText((*profile)[i], kProfileLimits[i]);
  }
  // Read with the same "no" test as ReadAccount.
  return WithoutMarkers(text + "$");
}

std::string SaveProfile(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  if (!a) return std::string(kRefused);
  Profile profile;
  for (std::size_t i = 0; i < kProfileTexts; ++i) {
    const auto text = TextField(form, kProfileFields[i]);
    if (text.size() > kProfileLimits[i]) return std::string(kRefused);
    profile[i] = ToProfileText(text, kProfileLimits[i]);
  }
  return std::string(context.storage.SaveProfile(a->nick, profile) ? kOk : kRefused);
}

std::string ReadGameRecord(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  const auto r = a ? context.storage.ReadGameRecord(a->nick) : std::nullopt;
  if (!r) return std::string(kRefused);
  return reply::Record({std::to_string(r->kon), std::to_string(r->best), protocol::WriteRealNumber(r->rating),
                        std::to_string(r->sessions), std::to_string(r->kon_in_cycle), std::to_string(r->score),
                        std::to_string(r->r1), ToToken(r->r2)});
}

// The club follows every rated match itself. A save either registers one
// more match (the charged record: cycle position 0), settles the registered
// match (the cycle moves on by one; the 20th match completes the cycle,
// whose result then becomes due), or keeps the counters as they are.
// Anything else (a jump of several matches, a cycle completed early, a
// settlement without a registered match) is refused.
bool CountersFollow(const GameRecord& old, GameRecord& fresh) {
  if (fresh.kon == old.kon + 1) {
    if (fresh.sessions != old.sessions || fresh.kon_in_cycle != 0) return false;
    fresh.charged = true;
    fresh.kon_in_cycle_before_charge = old.kon_in_cycle;
    return true;
  }
  if (fresh.kon != old.kon) return false;
  if (!old.charged) return fresh.sessions == old.sessions && fresh.kon_in_cycle == old.kon_in_cycle;
  const long long played = old.kon_in_cycle_before_charge + 1;
  const bool completed = played == kCycleMatches;
  if (fresh.sessions != old.sessions + (completed ? 1 : 0) || fresh.kon_in_cycle != (completed ? 0 : played)) {
    return false;
  }
  fresh.charged = false;
  fresh.cycle_result_due = old.cycle_result_due || completed;
  return true;
}

std::optional<GameRecord> CheckedGameRecord(const protocol::FormBody& form, const GameRecord& old) {
  const auto kon = protocol::ParseInteger(form.Value("crdginkon"), 0, kMaxQels);
  const auto best = protocol::ParseInteger(form.Value("crdginbest"), -kMaxQels, kMaxQels);
  const auto rating = protocol::ReadRealNumber(form.Value("crdginrating"));
  const auto sessions = protocol::ParseInteger(form.Value("crdginses"), 0, kMaxQels);
  const auto kon_in_cycle = protocol::ParseInteger(form.Value("crdginkonl"), 0, kCycleMatches - 1);
  const auto score = protocol::ParseInteger(form.Value("crdginscore"), -kMaxQels, kMaxQels);
  const auto r1 = protocol::ParseInteger(form.Value("crdginR1"), -kMaxQels, kMaxQels);
  const std::string r2 = ToToken(form.Value("crdginR2"), 20);
  if (!kon || !best || !rating || !sessions || !kon_in_cycle || !score || !r1 ||
      !std::isfinite(*rating) || std::fabs(*rating) > kMaxRatingMagnitude) {
    return std::nullopt;
  }
  GameRecord r = old;
  r.kon = *kon;
  r.best = *best;
  r.rating = *rating;
  r.sessions = *sessions;
  r.kon_in_cycle = *kon_in_cycle;
  r.score = *score;
  r.r1 = *r1;
  r.r2 = r2.empty() ? "#" : r2;
  if (!CountersFollow(old, r)) return std::nullopt;
  return r;
}

std::string SaveGameRecord(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto a = Authenticate(context, form, peer);
  if (!a) return std::string(kRefused);
  const RatedLimits limits{context.config.rated_match_min_ms, context.config.rated_cycles_per_day};
  const long long now_ms = context.now_ms();
  const bool saved = context.storage.UpdateRatedRecord(a->nick, [&](const GameRecord& old, RatedPace& pace) {
    auto fresh = CheckedGameRecord(form, old);
    return fresh && FollowsRealPlay(old, *fresh, pace, limits, now_ms) ? fresh : std::nullopt;
  });
  return std::string(saved ? kOk : kRefused);
}

std::string ReadRatingTop(ServiceContext& context) {
  reply::List list;
  int place = 0;
  for (const RatingEntry& e : context.storage.TopRated(kTopTen)) {
    list.Add({std::to_string(++place), ToToken(e.nick), ToToken(e.city), ToToken(e.country1), ToToken(e.country2),
              ToToken(e.sex), protocol::WriteRealNumber(e.rating)});
  }
  return list.Text();
}

std::string ReadRatingPlace(ServiceContext& context, const protocol::FormBody& form) {
  const auto rating = protocol::ReadRealNumber(form.Value("crdginrating"));
  if (!rating || !std::isfinite(*rating)) return std::string(kRefused);
  return reply::Number(context.storage.CountRatedAbove(*rating) + 1);
}

// An account read is a request with "label0" and none of the labels
// HandleAccountRequest answers before it.
bool IsAccountRead(const protocol::FormBody& form) {
  return form.Has("label0") && !form.Has("labelqeltransfer") && !form.Has("labelqelread") &&
         !form.Has("labelqelsave") && !form.Has("labelinforead") && !form.Has("labelinfosave") &&
         !form.Has("labelphotoname") && !form.Has("labelphotosave");
}

}  // namespace

std::string HandleAccountRequest(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  if (form.Has("labelqeltransfer")) return TransferQels(context, form, peer);
  if (form.Has("labelqelread")) return ReadBalance(context, form, peer);
  if (form.Has("labelqelsave")) return ChangeBalance(context, form, peer);
  if (form.Has("labelinforead")) return ReadProfile(context, form);
  if (form.Has("labelinfosave")) return SaveProfile(context, form, peer);
  if (form.Has("labelphotoname")) return OpenPhotoUploadRequest(context, form, peer);
  if (form.Has("labelphotosave")) return AdoptPhotoRequest(context, form, peer);
  if (IsAccountRead(form)) return ReadAccount(context, form, peer);
  if (form.Has("label1")) return reply::Number(context.storage.CountAccounts());
  if (form.Has("country1") && form.Has("dater")) return CreateAccount(context, form, peer);
  if (form.Has("crdginkon")) return form.Has("nick") ? SaveGameRecord(context, form, peer) : ReadRatingTop(context);
  if (form.Has("crdginbest")) return ReadGameRecord(context, form, peer);
  if (form.Has("crdginrating")) return ReadRatingPlace(context, form);
  return std::string(kRefused);
}

// The account from its kept copy, when its password was checked right before
// from the same address; anything else goes the full way (Authenticate).
MemoryRead AccountMemoryRead(ServiceContext& context, const protocol::FormBody& form, std::string_view peer) {
  const auto nick = form.Value("nick");
  const auto password = form.Value("pw");
  if (!IsAccountRead(form) || !IsAccountNick(nick) || !IsPassword(password)) return {};
  return [&context, nick = std::string(nick), password = std::string(password),
          peer = std::string(peer)]() -> std::optional<std::string> {
    const auto a = context.storage.KeptAccount(nick);
    if (!a || !context.passwords.CheckedBefore(a->nick, password, {a->password_salt, a->password_hash}, peer)) {
      return std::nullopt;
    }
    return AccountReply(&*a);
  };
}

}  // namespace brisknot::server
