#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The online club's small icons in the built-in set: the sex pictures beside a
// player's name (FaceMan16, FaceWoman16, 16 x 16) and the tournament lobby's
// server lamp (GTourOn, GTourOff, 32 x 32).
void MakeOnlineIcons(ArtOutput& out);

}  // namespace brisknot::art
