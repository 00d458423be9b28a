#include "player_levels.h"

#include "beginner_player.h"
#include "computer_player.h"
#include "expert_player.h"
#include "game.h"

namespace brisknot::engine {
namespace {

// The computer opponent's own decisions, unchanged.
class StandardPlayer : public DecisionMaker {
 public:
  Decision Decide(const SeatSight& sight) override {
    LayoffLists scratch;
    if (!sight.ToDiscard()) {
      const bool pile = ChooseSource(sight.hand, sight.pile, scratch) == Game::kFromPile;
      return {pile ? Decision::Kind::TakePile : Decision::Kind::TakeStock};
    }
    const KnockDecision choice = ChooseKnock(sight.hand, sight.knock_limit, sight.log, scratch);
    return {choice.knock ? Decision::Kind::Knock : Decision::Kind::Discard, choice.slot};
  }
};

}  // namespace

std::string_view LevelName(PlayerLevel level) {
  switch (level) {
    case PlayerLevel::Beginner:
      return "beginner";
    case PlayerLevel::Expert:
      return "expert";
    case PlayerLevel::Standard:
      break;
  }
  return "standard";
}

std::optional<PlayerLevel> LevelFromName(std::string_view name) {
  for (PlayerLevel level : kAllLevels) {
    if (LevelName(level) == name) return level;
  }
  return std::nullopt;
}

std::shared_ptr<DecisionMaker> MakeComputerPlayer(PlayerLevel level) {
  switch (level) {
    case PlayerLevel::Beginner:
      return std::make_shared<BeginnerPlayer>();
    case PlayerLevel::Expert:
      return std::make_shared<ExpertPlayer>();
    case PlayerLevel::Standard:
      break;
  }
  return std::make_shared<StandardPlayer>();
}

}  // namespace brisknot::engine
