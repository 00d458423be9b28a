#pragma once

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "engine/game.h"
#include "table/game_table/table_screen.h"
#include "table/game_table/tests/mouse_player.h"

namespace brisknot::table::testing {

// Plays the local seat of a table with key presses only, sent where the
// keyboard's focus lies: the engine is read, never called.
class KeyPlayer {
 public:
  KeyPlayer(TableScreen& screen, const engine::Game& game) : screen_(screen), game_(game) {}

  // Presses a key at the widget that holds the focus; fails unless that is the table.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
  // Walks the cursor to the slot, by arrows or by Tab as `by_tab` says.
  void WalkTo(int slot, bool by_tab) const;
  // One step of whatever the local player must do now, as MousePlayer::Act
  // does it with clicks. Fails the test when the keys move nothing.
  void Act(MousePlayCounts& counts) const;

 private:
  void PlayTurn(MousePlayCounts& counts) const;

  TableScreen& screen_;
  const engine::Game& game_;
};

}  // namespace brisknot::table::testing
