#pragma once

#include <array>
#include <optional>

#include "engine/deal_state.h"

namespace brisknot::relay {

// Whose move it is at a tournament table and how long is left for it. The
// clock follows the table: whenever the side to act or the position changes,
// that side gets the full time again. Between deals and at the end of one the
// first seat's player is to act (he begins, confirms and deals on).
class TurnClock {
 public:
  static constexpr int kSeconds = 26;
  static constexpr int kWarningSeconds = 7;  // the last seconds tick in the warning sound

  // True when the clock was restarted or stopped.
  bool Follow(const engine::DealState& state);

  enum class Tick { Quiet, Normal, Warning, RanOut };
  // One second off the running side's time; what the local player hears.
  Tick TakeSecond();

  std::optional<engine::Seat> side() const { return side_; }
  int seconds() const { return seconds_; }
  void Stop() { side_.reset(); }

 private:
  using Position = std::array<int, 8>;

  std::optional<engine::Seat> side_;
  int seconds_ = 0;
  Position position_{};
};

// Who is to act now, or nothing while no move is expected.
std::optional<engine::Seat> SideToAct(const engine::DealState& state);

}  // namespace brisknot::relay
