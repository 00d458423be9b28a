#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The intro's logo and the four card figures that run round its panels.
void MakeIntroPictures(ArtOutput& out);

}  // namespace brisknot::art
