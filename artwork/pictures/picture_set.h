#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// Makes every picture of the set; false when an input (a flag file) is missing.
bool MakeAllPictures(ArtOutput& out);

}  // namespace brisknot::art
