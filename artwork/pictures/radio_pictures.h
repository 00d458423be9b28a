#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The main menu's radio corner: the shelf "GPolkaNw" (220 x 54, drawn at
// (0, 71) of the 220 x 125 panel), the radio set "GRadioA" (146 x 72, at
// (37, 6)) and the three state overlays drawn over it at the same place:
// "GRadioB" unavailable, "GRadioR" stopped, "GRadioG" playing.
void MakeRadioPictures(ArtOutput& out);

}  // namespace brisknot::art
