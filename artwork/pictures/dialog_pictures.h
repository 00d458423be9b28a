#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The window-design pictures of the options, speed and About windows, in the
// graphics library: per language the style-1 title plaque (stem + suffix,
// 300 x 48) and the lettering laid over the style-3 ribbon (280 x 99), the
// decorated backgrounds (JPEG).
void MakeDialogPictures(ArtOutput& out);

}  // namespace brisknot::art
