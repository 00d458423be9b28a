#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The digital clock of the large menus, built into the program: the face
// "GClockBG" (115 x 64), the digits "GBClock0".."GBClock9" and the colon "GBClockP";
// and the statistics dial's digits and minus in each item's colour
// ("GRClock0".."GRClock9", "GRClockM", likewise "GA", "GG", "GY", "GV", "GL", "GN").
bool MakeClockPictures(ArtOutput& out);

}  // namespace brisknot::art
