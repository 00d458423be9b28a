#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The club profile's pictures in the built-in set: the fourteen field icons
// "GAcName1" ... "GAcYouTube" (24 x 24 badges), the gilt photo frame
// "GAcFrame" (220 x 270, clear inside its 200 x 250 opening at (10, 10)) and
// the pictures of a member without a photo, "GAcNoM" and "GAcNoF" (200 x 250).
void MakeProfilePictures(ArtOutput& out);

}  // namespace brisknot::art
