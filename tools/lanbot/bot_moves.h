#pragma once

#include "engine/game.h"

namespace brisknot::lanbot {

// The computer opponent's decision for the local seat, made through the
// operations a player's clicks would call: one take, or one discard or knock.
// Does nothing unless the local seat is to act.
void PlayLocalSeat(engine::Game& game);

}  // namespace brisknot::lanbot
