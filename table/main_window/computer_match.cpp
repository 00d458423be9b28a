#include "table/main_window/computer_match.h"

#include "net/password_dialog/password_rules.h"

namespace brisknot::main_window {

void ComputerMatch::Begin() { game().StartDeal(false); }

void ComputerMatch::Tick() {
  // The game ignores a step that arrives while one of its operations runs.
  if (game().state().table_active) game().TimerStep();
}

int ComputerMatch::LongestName() const { return net::kNameLength; }

}  // namespace brisknot::main_window
