#pragma once

#include "game.h"

namespace brisknot::engine {

// The moves the program makes for a seat by itself, each played through
// Game::Apply.

// The local player's main button: the confirmation due now, made here.
// False when none is due.
bool PressMainButton(Game& game);
// The computer opponent's one move in a game against the computer: a take,
// or a discard or knock. Its moves are not reported.
void ComputerOpponentStep(Game& game);
// The same decisions for the local seat, as moves made here: bots and
// self-play. True when the local seat was to act.
bool LocalComputerStep(Game& game);

}  // namespace brisknot::engine
