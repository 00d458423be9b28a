#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The pictures of the end-of-cycle, general score and club top-ten windows:
// the scroll the results are written on, the Qels coins of a reward, the
// result animations (best, good, regrets), the clubs' emblems and the
// counters. False when an animation could not be encoded.
bool MakeCyclePictures(ArtOutput& out);

}  // namespace brisknot::art
