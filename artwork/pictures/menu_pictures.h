#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The menu's title pictures per language, the club titles, the emblem, the
// side pictures and their lamps, the frames behind the animations, the icons
// of the two icon columns with the account lamps, and the dialog ribbons.
void MakeMenuPictures(ArtOutput& out);

}  // namespace brisknot::art
