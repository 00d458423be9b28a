#include "opponent_moves.h"

#include "move_checks.h"

namespace brisknot::engine {

bool PlayOpponentTake(Game& game, int source) {
  if (!MayAct(game.state(), Phase::OpponentTakes)) return true;
  if (source != Game::kFromPile && source != Game::kFromStock) return false;
  const Move take = source == Game::kFromPile ? Move::TakePile(Seat::Opponent) : Move::TakeStock(Seat::Opponent);
  game.Apply(take, Origin::Arrived);
  return true;
}

bool PlayOpponentDiscard(Game& game, CardCode card) {
  if (!MayAct(game.state(), Phase::OpponentDiscards)) return true;
  const int slot = SlotHolding(game.state().hand(Seat::Opponent), card);
  if (slot == 0) return false;
  game.Apply(Move::Discard(Seat::Opponent, slot), Origin::Arrived);
  return true;
}

bool PlayOpponentKnock(Game& game, int slot) {
  if (!MayAct(game.state(), Phase::OpponentDiscards)) return true;
  if (!IsLegalKnock(game.state().table, Seat::Opponent, slot)) return false;
  game.Apply(Move::Knock(Seat::Opponent, slot), Origin::Arrived);
  return true;
}

}  // namespace brisknot::engine
