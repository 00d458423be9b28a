#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// Card tints, the empty place, the knock pictures, pile labels, frames, name
// banners, the turn pointer, turn clocks, the result panel and the waiting banner.
void MakeTablePictures(ArtOutput& out);

}  // namespace brisknot::art
