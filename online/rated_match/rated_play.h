#pragma once

#include <functional>
#include <optional>

#include "online/account/account.h"
#include "online/club/club_link.h"
#include "online/club/records.h"

// A logged-in player's matches for the global rating: the advance charged on
// the club before the match, its settlement after it, and the result of a
// completed rated cycle with its reward. Nothing here draws; the player is
// spoken to through the RatedVoice of the window that asks.
namespace brisknot::rated {

enum class Question {
  kConnectRepeat,  // "Could not connect to server!" / "Repeat?"
  kWriteRepeat,    // "Unable to write the result of the game!" / "Repeat?"
};

struct RatedVoice {
  std::function<void()> wrong;                 // the failure sound
  std::function<void(int seconds)> pause;      // a wait that keeps the window painting
  std::function<bool(Question)> askRepeat;     // true on Yes
};

struct Settlement {
  bool settled = false;         // the club holds the match's result
  bool cycleCompleted = false;  // and it was the 20th of its cycle
};

// The end of a completed account cycle, for the end-of-cycle window.
struct CycleResult {
  long long place = 0;
  long long score = 0;
  int reward = 0;  // 25, 10, 0, or -1 when the club did not credit it
};

struct RatedEnding {
  Settlement settlement;
  std::optional<CycleResult> cycle;  // after a completed cycle that was sent
};

class RatedPlay {
 public:
  RatedPlay(club::ClubLink& link, account::Account& account);

  // The own game record as last read; shown only while `recordRead()`.
  const club::TQelGame& record() const { return record_; }
  bool recordRead() const { return recordRead_; }
  bool registered() const { return registered_; }
  bool running() const { return running_; }
  // The registration or the match is on: the account's controls wait.
  bool busy() const { return registered_ || running_; }

  // Reads the game record and its place in the rating list.
  bool Refresh();

  // Before a rated match (the account window closed in the rated state):
  // clears the flags and charges the advance on the club, saving up to three
  // times. False when the record could not be read or saved; the account is
  // then logged out.
  bool Register(const RatedVoice& voice);
  void MarkRunning() { running_ = true; }
  // The player left the match: the club keeps the charge, and the account
  // falls back from the rated state to logged in.
  void Abandon();

  // After the match: refunds the advance, counts `difference` and moves the
  // cycle on with the general score `general`, asking to repeat while the
  // club cannot be reached.
  Settlement Finish(int difference, int general, const RatedVoice& voice);

  // The whole end of a rated match: the settlement, then, only once the
  // club accepted it as a cycle's 20th match, the cycle's result. The
  // account falls back from the rated state to logged in.
  RatedEnding End(int difference, int general, const RatedVoice& voice);

  // Sends a completed cycle's score to the account table, asking to repeat
  // while it is not answered; nothing when the player gave up.
  std::optional<CycleResult> SendCycleResult(int general, const RatedVoice& voice);

 private:
  std::optional<Settlement> TrySettle(int difference, int general);
  bool SaveWithRetries(const club::TQelGame& charged, const RatedVoice& voice);

  club::ClubLink& link_;
  account::Account& account_;
  club::TQelGame record_;
  bool recordRead_ = false;
  bool registered_ = false;
  bool running_ = false;
};

}  // namespace brisknot::rated
