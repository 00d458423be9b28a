#pragma once

#include <deque>
#include <functional>

namespace brisknot::table {

// Play waits while a sound is heard to its end. The player's clicks made
// meanwhile are kept and carried out in their order once it has ended, as
// if the window had been busy playing it.
class PlayHold {
 public:
  bool Holding() const { return holds_ > 0; }
  void Begin() { ++holds_; }
  // The last end carries out what waited, until one of those holds again.
  void End();
  // Carries out `input` now, or once play goes on.
  void Run(std::function<void()> input);
  // What waited belongs to a table that is gone.
  void Forget() { waiting_.clear(); }

 private:
  int holds_ = 0;
  bool carrying_out_ = false;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace brisknot::table
