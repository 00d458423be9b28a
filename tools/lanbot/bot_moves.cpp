#include "bot_moves.h"

#include "engine/computer_player.h"

namespace brisknot::lanbot {

using namespace engine;

void PlayLocalSeat(Game& game) {
  const DealState& state = game.state();
  if (!state.table_active || state.begun != 2) return;
  const Hand& hand = state.hand(Seat::Local);
  LayoffLists scratch;  // the table's own lists stay as they are
  if (state.phase == Phase::LocalTakes) {
    game.TakeCard(Seat::Local, ChooseSource(hand, state.table.pile, scratch), true);
  } else if (state.phase == Phase::LocalDiscards) {
    const KnockDecision decision = ChooseKnock(hand, state.table.knock_limit, state.table.log, scratch);
    game.SelectForMove(decision.slot);
    if (decision.knock) {
      game.KnockCard(Seat::Local, true);
    } else {
      game.DiscardCard(Seat::Local, true);
    }
  }
}

}  // namespace brisknot::lanbot
