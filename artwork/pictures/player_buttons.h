#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The music player's three buttons, 60 x 60 each, drawn over the table:
// "MP_Play" / "MP_Pause", "MP_Next", and "MP_Volume" with a dark well in the
// middle for the volume number the game writes on it, "-" on its left half
// and "+" on its right half (where a click lowers and raises the volume).
void MakePlayerButtons(ArtOutput& out);

}  // namespace brisknot::art
