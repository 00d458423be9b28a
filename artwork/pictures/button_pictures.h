#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The caps and middles of the owner-drawn button in both looks ("R29_L" ..
// "Q59_2") and the resampler's template "GFree".
void MakeButtonPictures(ArtOutput& out);

}  // namespace brisknot::art
