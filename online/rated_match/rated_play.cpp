#include "online/rated_match/rated_play.h"

#include "online/club/account_requests.h"
#include "online/club/games_requests.h"
#include "online/club/rating_requests.h"
#include "online/rated_match/charge_mark.h"
#include "online/rated_match/rating_arithmetic.h"

namespace brisknot::rated {

using account::AccountState;

RatedPlay::RatedPlay(club::ClubLink& link, account::Account& account) : link_(link), account_(account) {}

bool RatedPlay::Refresh() {
  const auto read = club::ReadGameRecord(link_, account_.user().Nick, account_.user().Pw);
  recordRead_ = read.ok;
  if (!read.ok) return false;
  record_ = read.game;
  if (const auto place = club::ReadRatingPlace(link_, record_.Rating)) record_.Place = static_cast<std::int32_t>(*place);
  return true;
}

bool RatedPlay::Register(const RatedVoice& voice) {
  registered_ = running_ = false;
  if (account_.state() != AccountState::kRated) return false;
  // Without a record read there is nothing to charge: pre-set zeros saved
  // over the player's history would wipe it.
  if (Refresh()) {
    club::TQelGame charged = record_;
    charged.Kon = record_.Kon + 1;
    charged.Rating = ChargedRating(record_.Kon, record_.Rating);
    charged.KonL = 0;
    charged.Score = 0;
    charged.R2 = WithChargeMark(record_.R2, charged.Kon);
    // The local copy stays uncharged: only the club holds the advance.
    registered_ = SaveWithRetries(charged, voice);
  }
  if (!registered_) account_.LogOut();
  return registered_;
}

bool RatedPlay::SaveWithRetries(const club::TQelGame& charged, const RatedVoice& voice) {
  const auto& user = account_.user();
  for (int pause : {2, 3, 0}) {
    if (club::SaveGameRecord(link_, user.Nick, user.Pw, charged)) return true;
    // A save that went through with its reply lost is found charged.
    const auto read = club::ReadGameRecord(link_, user.Nick, user.Pw);
    if (read.ok && read.game.Kon == charged.Kon && WithoutChargeMark(read.game.R2, charged.Kon)) return true;
    voice.wrong();
    if (pause > 0) voice.pause(pause);
  }
  return false;
}

std::optional<Settlement> RatedPlay::TrySettle(int difference, int general) {
  const int played = record_.KonL + 1;
  const bool completes = played >= kCycleMatches;
  const auto& user = account_.user();
  const auto read = club::ReadGameRecord(link_, user.Nick, user.Pw);
  if (!read.ok) return std::nullopt;
  const auto reserved = WithoutChargeMark(read.game.R2, read.game.Kon);
  if (!reserved || read.game.Kon < 1) {
    // Settled already by a save whose reply was lost: refunding again would
    // pay the advance twice.
    record_ = read.game;
    recordRead_ = true;
    return Settlement{true, completes};
  }
  club::TQelGame settled = read.game;
  settled.Rating = SettledRating(settled.Kon, settled.Rating, difference);
  settled.R2 = *reserved;
  if (completes) {
    if (settled.Best < general) settled.Best = general;
    ++settled.Sessions;
    settled.KonL = 0;
    settled.Score = 0;
  } else {
    settled.KonL = played;
    settled.Score = general;
  }
  if (!club::SaveGameRecord(link_, user.Nick, user.Pw, settled)) return std::nullopt;
  record_ = settled;
  recordRead_ = true;
  if (const auto place = club::ReadRatingPlace(link_, record_.Rating)) record_.Place = static_cast<std::int32_t>(*place);
  return Settlement{true, completes};
}

Settlement RatedPlay::Finish(int difference, int general, const RatedVoice& voice) {
  Settlement result;
  if (account_.state() != AccountState::kRated || !registered_) return result;
  while (true) {
    if (const auto settled = TrySettle(difference, general)) {
      result = *settled;
      break;
    }
    if (!voice.askRepeat(Question::kConnectRepeat)) break;
  }
  registered_ = running_ = false;
  return result;
}

std::optional<CycleResult> RatedPlay::SendCycleResult(int general, const RatedVoice& voice) {
  const auto& user = account_.user();
  club::GameResult sent;
  sent.gid = club::kGidAccountResults;
  sent.nick = user.Nick;
  sent.password = user.Pw;
  sent.city = user.City;
  sent.country = user.Country1;
  sent.score = general;
  sent.r7 = std::string(1, user.Sex);
  sent.r9 = sent.r10 = "#";
  while (true) {
    if (const auto place = club::WriteResult(link_, sent)) {
      CycleResult result{*place, general, CycleReward(*place)};
      // The club credits the reward with the result; the game's credit only
      // confirms it. One that fails is told to the player, never dropped.
      if (result.reward > 0 && !club::ChangeBalance(link_, user.Nick, user.Pw, result.reward)) result.reward = -1;
      if (result.reward != -1) account_.RefreshBalance();
      return result;
    }
    if (!voice.askRepeat(Question::kWriteRepeat)) return std::nullopt;
  }
}

void RatedPlay::Abandon() {
  registered_ = running_ = false;
  if (account_.state() == AccountState::kRated) account_.SetPlayingRated(false);
}

RatedEnding RatedPlay::End(int difference, int general, const RatedVoice& voice) {
  RatedEnding ending;
  if (account_.state() != AccountState::kRated) return ending;
  ending.settlement = Finish(difference, general, voice);
  if (ending.settlement.settled && ending.settlement.cycleCompleted) ending.cycle = SendCycleResult(general, voice);
  account_.SetPlayingRated(false);
  return ending;
}

}  // namespace brisknot::rated
