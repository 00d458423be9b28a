#pragma once

#include "table/main_window/match.h"

namespace brisknot::main_window {

// A match against the computer, which moves on the main loop's ticks.
class ComputerMatch : public Match {
 public:
  using Match::Match;

  void Begin() override;
  void Tick() override;
  int LongestName() const override;
  void Close() override {}
};

}  // namespace brisknot::main_window
