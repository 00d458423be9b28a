/*
 * Makes a seat's moves by asking Game for a due confirmation or a decided move and handing it to
 * Game::Apply.
 */
#include "turns.h"

namespace brisknot::engine {

bool PressMainButton(Game& game) {
  const auto confirmation = DueConfirmation(game.state(), Seat::Local);
  return confirmation && game.Apply(*confirmation, Origin::Here);
}

void ComputerOpponentStep(Game& game) {
  if (!game.state().mode.AgainstComputer()) return;
  // Opponent moves are applied as Origin::Arrived, as if they had come in, while local moves use
  // Origin::Here.
  if (const auto move = game.DecideFor(Seat::Opponent)) game.Apply(*move, Origin::Arrived);
}

bool LocalComputerStep(Game& game) {
  const auto move = game.DecideFor(Seat::Local);
  if (move) game.Apply(*move, Origin::Here);
  return move.has_value();
}

}  // namespace brisknot::engine
