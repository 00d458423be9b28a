#pragma once

#include <functional>

#include "engine/game.h"
#include "table/game_table/hint_mark.h"
#include "table/game_table/table_screen.h"

class QShortcut;

namespace brisknot::shell {

// The hint at the table (the popup's "Hint" and the key H): the move the
// expert player would make for the player, marked on the table for a
// moment with a short text. Only matches against the computer that are not
// rated get hints.
class MoveHint {
 public:
  // `game` gives the match a hint may be asked in, or nothing: a rated match
  // is never one.
  MoveHint(table::TableScreen& table, std::function<const engine::Game*()> game);
  ~MoveHint();
  MoveHint(const MoveHint&) = delete;
  MoveHint& operator=(const MoveHint&) = delete;

  // Whether the match on the table has hints at all.
  bool Offered() const;
  // Marks the move when the player is to move; false (nothing shown) else.
  bool Show();
  const table::HintMark& mark() const { return *mark_; }

 private:
  table::TableScreen& table_;
  std::function<const engine::Game*()> game_;
  table::HintMark* mark_;  // owned by the table
  QShortcut* key_;         // a child of the table, deleted with the hint
};

}  // namespace brisknot::shell
