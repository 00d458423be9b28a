#pragma once

#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/game.h"
#include "engine/player_levels.h"
#include "club_files/club_file.h"

namespace brisknot::shell {

// The pace of play at the table: one step of the match a tick.
inline constexpr int kDealInterval = 200;

// Runs `ask` (a question with its own event loop) with `timer` stopped, so
// that nothing moves underneath it, and starts it again if it ran.
bool WithTimerHeld(QTimer& timer, const std::function<bool()>& ask);

// The member seated at the table for a match against the computer.
inline constexpr int kNewPlayerSlot = 6;
// A match for the global rating: the account keeps it, the club file does not.
inline constexpr int kRatedSlot = 7;
// A tournament match: the club server keeps it.
inline constexpr int kTournamentSlot = 8;

struct SeatedMember {
  int slot = kNewPlayerSlot;  // 1 to 5 a club member, 6 a new player, 7 rated, 8 tournament
  std::string name;      // Windows-1251
  std::string password;  // plain
  std::optional<club_files::MemberRecord> before;
  // The matches a rated or tournament player has played on the club's server.
  int onlineMatchesBefore = 0;
  // The level the computer plays at, in a match against it.
  std::optional<engine::PlayerLevel> computer;

  // A match against a level other than Standard is practice: the club file
  // keeps nothing of it, neither its result nor its forfeit.
  bool Practice() const { return computer && *computer != engine::PlayerLevel::Standard; }
};

// The club file that keeps the match's result.
struct MatchClub {
  std::filesystem::path file;
  club_files::ClubAccess access = club_files::ClubAccess::kWritable;
};

// A match at the table: its game, who sits there, how the play goes on and
// what the club file keeps of it. The main window holds the running one and
// knows nothing of its kind, so a match against the computer, over the LAN or
// relayed by a server plug in alike.
class Match {
 public:
  Match(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club);
  virtual ~Match() = default;
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  engine::Game& game() { return *game_; }
  const engine::Game& game() const { return *game_; }
  SeatedMember& seated() { return seated_; }
  const SeatedMember& seated() const { return seated_; }

  // The first deal, or the wait for the other side's.
  virtual void Begin() = 0;

  // The match's own play timer: the engine runs it while play goes on and
  // stops it where the player is to act ("To Begin").
  void SetPlayTimerRunning(bool running);
  const QTimer& playTimer() const { return playTimer_; }
  // While `held` says so a tick passes without play: a sound heard to its end.
  void HoldPlayWhile(std::function<bool()> held) { playHeld_ = std::move(held); }
  // Holds play while `ask` runs (a question's own event loop would let the
  // computer move underneath it) and returns its answer.
  bool WithPlayHeld(const std::function<bool()>& ask);
  // One tick of the play timer.
  void PlayTick();
  // The longest name the other side of the match can be told.
  virtual int LongestName() const = 0;
  // The match has left the table: whatever it held open is closed.
  virtual void Close() = 0;

  // Leaving the table before the end: the member's record goes, once.
  club_files::ClubUpdate Forfeit();

  struct Result {
    int difference = 0;  // the local player's total minus the opponent's
    bool completesCycle = false;
    club_files::ClubUpdate update = club_files::ClubUpdate::kUnchanged;
    double ratingAfter = 0;  // the member's club rating with this match
    std::optional<club_files::TopTenEntry> topTen;  // where a completed cycle entered the club's top ten
  };
  // The finished match enters the club file; a rated or practice match leaves it as it is.
  Result Record();

  // A new name and password for the player; a member's record keeps its
  // figures under them.
  club_files::ClubUpdate Rename(const std::string& name, const std::string& password);

 protected:
  // One step of play: the computer's move, the relay's turn clock.
  virtual void Tick() = 0;

 private:
  std::unique_ptr<engine::Game> game_;
  SeatedMember seated_;
  MatchClub club_;
  QTimer playTimer_;
  std::function<bool()> playHeld_;
};

}  // namespace brisknot::shell
