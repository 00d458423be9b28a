/*
 * Holds what every kind of match shares: a play timer that drives the subclass's Tick, an optional
 * hold that lets ticks pass idle, and the club-file bookkeeping for forfeits, finished matches and
 * renames. The timer ticks only after SetPlayTimerRunning(true), and each timeout goes through
 * PlayTick, which asks the hold first. Forfeit, Record and Rename all read the seated member's
 * slot, and Forfeit and Rename change it, so a later call sees the slot an earlier one left.
 */
#include "shell/matches/match.h"

#include "shell/matches/match_record.h"

namespace brisknot::shell {

Match::Match(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club)
    : game_(std::move(game)), seated_(std::move(seated)), club_(std::move(club)) {
  // The timer is only set up here; it stays stopped until SetPlayTimerRunning starts it.
  playTimer_.setInterval(kDealInterval);
  QObject::connect(&playTimer_, &QTimer::timeout, [this] { PlayTick(); });
}

void Match::SetPlayTimerRunning(bool running) {
  if (running) {
    playTimer_.start();
  } else {
    playTimer_.stop();
  }
}

bool WithTimerHeld(QTimer& timer, const std::function<bool()>& ask) {
  // Only a timer that was active is started again, so asking while play is already stopped leaves
  // it stopped.
  const bool running = timer.isActive();
  timer.stop();
  const bool answer = ask();
  if (running) timer.start();
  return answer;
}

bool Match::WithPlayHeld(const std::function<bool()>& ask) { return WithTimerHeld(playTimer_, ask); }

void Match::PlayTick() {
  // With no hold installed every tick plays; while the hold answers true the tick is dropped, not
  // queued.
  if (!playHeld_ || !playHeld_()) Tick();
}

club_files::ClubUpdate Match::Forfeit() {
  game_->LeaveTable();
  if (seated_.Practice()) return club_files::ClubUpdate::kUnchanged;
  const club_files::ClubUpdate update = club_files::RemoveMember(club_.file, seated_.slot, club_.access);
  seated_.slot = kNewPlayerSlot;  // forfeited once: the record is gone
  return update;
}

Match::Result Match::Record() {
  Result result;
  result.difference = game_->state().match_difference;
  const club_files::MemberRecord record =
      RecordAfterMatch(seated_.before, {seated_.name, seated_.password, result.difference});
  result.ratingAfter = record.rating;
  // The new record is still computed for rated, tournament and practice matches so ratingAfter is
  // filled, but the club file is left alone and update stays kUnchanged.
  if (seated_.slot == kRatedSlot || seated_.slot == kTournamentSlot || seated_.Practice()) return result;
  result.completesCycle = CompletesCycle(record);
  const auto cycle = result.completesCycle ? club_files::CycleState::kCompleted : club_files::CycleState::kRunning;
  const club_files::InsertOutcome outcome = ReplaceClubRecord(club_.file, seated_.slot, record, cycle, club_.access);
  result.update = outcome.update;
  result.topTen = outcome.topTen;
  return result;
}

club_files::ClubUpdate Match::Rename(const std::string& name, const std::string& password) {
  seated_.name = name;
  seated_.password = password;
  if (!seated_.before) return club_files::ClubUpdate::kUnchanged;
  // The record keeps its figures under the new name; its slot may move among
  // members of equal rating.
  seated_.before->name = name;
  seated_.before->password = password;
  const auto outcome =
      ReplaceClubRecord(club_.file, seated_.slot, *seated_.before, club_files::CycleState::kRunning, club_.access);
  // The slot is found again by the record's exact line; when no slot holds it, the player counts
  // as a new player from now on.
  seated_.slot = SlotHolding(club_.file, *seated_.before).value_or(kNewPlayerSlot);
  return outcome.update;
}

}  // namespace brisknot::shell
