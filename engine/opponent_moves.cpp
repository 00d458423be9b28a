#include "opponent_moves.h"

#include "hand_analysis.h"

namespace brisknot::engine {
namespace {

bool OpponentMayMove(const DealState& state, Phase phase) {
  return state.table_active && state.begun == Begun::Running && state.phase == phase;
}

// The slot of the opponent's hand that holds `card`, or 0.
int SlotHolding(const Hand& hand, CardCode card) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (!card.IsEmpty() && hand.slot(slot).code == card) return slot;
  }
  return 0;
}

bool IsLegalKnock(const DealTable& table, int slot) {
  const Hand& hand = table.hand(Seat::Opponent);
  if (slot < 1 || slot > kHandSlots || hand.slot(slot).code.IsEmpty()) return false;
  LayoffLists scratch;  // the table's own lists stay as they are
  return DeadwoodWithout(hand, slot, scratch) <= table.knock_limit;
}

}  // namespace

bool PlayOpponentTake(Game& game, int source) {
  if (!OpponentMayMove(game.state(), Phase::OpponentTakes)) return true;
  if (source != Game::kFromPile && source != Game::kFromStock) return false;
  game.TakeCard(Seat::Opponent, source, false);
  return true;
}

bool PlayOpponentDiscard(Game& game, CardCode card) {
  if (!OpponentMayMove(game.state(), Phase::OpponentDiscards)) return true;
  const int slot = SlotHolding(game.state().hand(Seat::Opponent), card);
  if (slot == 0) return false;
  game.SelectForMove(slot);
  game.DiscardCard(Seat::Opponent, false);
  return true;
}

bool PlayOpponentKnock(Game& game, int slot) {
  if (!OpponentMayMove(game.state(), Phase::OpponentDiscards)) return true;
  if (!IsLegalKnock(game.state().table, slot)) return false;
  game.SelectForMove(slot);
  game.KnockCard(Seat::Opponent, false);
  return true;
}

}  // namespace brisknot::engine
