#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The add-on graphics library: the cards design's table background "BGLilu"
// (1920 x 1264 JPEG, stretched to the window), the click effect "GTouch" and
// the decorated dialog pictures.
void MakeGraphicsLibrary(ArtOutput& out);

}  // namespace brisknot::art
