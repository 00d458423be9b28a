#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/game.h"
#include "table/club/club_file.h"

namespace brisknot::main_window {

// The member seated at the table for a match against the computer.
inline constexpr int kNewPlayerSlot = 6;

struct SeatedMember {
  int slot = kNewPlayerSlot;  // 1 to 5 a club member, 6 a new player
  std::string name;      // Windows-1251
  std::string password;  // plain
  std::optional<club::MemberRecord> before;
};

// A match at the table: its game, who sits there, and how the play goes on.
// The main window holds the running one and knows nothing of its kind, so a
// match against the computer, over the LAN or relayed by a server plug in alike.
class Match {
 public:
  Match(std::unique_ptr<engine::Game> game, SeatedMember seated)
      : game_(std::move(game)), seated_(std::move(seated)) {}
  virtual ~Match() = default;
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  engine::Game& game() { return *game_; }
  const engine::Game& game() const { return *game_; }
  SeatedMember& seated() { return seated_; }
  const SeatedMember& seated() const { return seated_; }

  // The first deal, or the wait for the other side's.
  virtual void Begin() = 0;
  // One step of the main loop at the table.
  virtual void Tick() = 0;
  // The longest name the other side of the match can be told.
  virtual int LongestName() const = 0;
  // The match has left the table: whatever it held open is closed.
  virtual void Close() = 0;

 private:
  std::unique_ptr<engine::Game> game_;
  SeatedMember seated_;
};

}  // namespace brisknot::main_window
