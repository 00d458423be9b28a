#include "shell/matches/computer_match.h"
#include "engine/turns.h"

#include "net/password_dialog/password_rules.h"

namespace brisknot::shell {

void ComputerMatch::Begin() { game().StartDeal(false); }

void ComputerMatch::Tick() {
  // The game ignores a step that arrives while one of its operations runs.
  // Every level decides within a few milliseconds (bench/expert_decision),
  // so its move is made in this tick and the window never waits for it.
  if (game().state().table_active) engine::ComputerOpponentStep(game());
}

int ComputerMatch::LongestName() const { return net::kNameLength; }

}  // namespace brisknot::shell
