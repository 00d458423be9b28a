#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/decision_maker.h"

namespace brisknot::tools {

// One side of a duel: a built-in level or an outside program.
class DuelSeat {
 public:
  virtual ~DuelSeat() = default;
  // The move for `sight`, or nothing when the player failed to give one; the
  // failure is then described in `failure`, and the player loses the match.
  virtual std::optional<engine::Decision> Decide(const engine::SeatSight& sight, std::string& failure) = 0;
};

// A built-in level: it always answers.
class LevelSeat : public DuelSeat {
 public:
  explicit LevelSeat(std::shared_ptr<engine::DecisionMaker> player) : player_(std::move(player)) {}
  std::optional<engine::Decision> Decide(const engine::SeatSight& sight, std::string&) override {
    return player_->Decide(sight);
  }

 private:
  std::shared_ptr<engine::DecisionMaker> player_;
};

}  // namespace brisknot::tools
