#pragma once

#include "shell/matches/match.h"

namespace brisknot::shell {

// A match against the computer, which moves on the main loop's ticks.
class ComputerMatch : public Match {
 public:
  using Match::Match;

  void Begin() override;
  int LongestName() const override;
  void Close() override {}

 protected:
  void Tick() override;
};

}  // namespace brisknot::shell
