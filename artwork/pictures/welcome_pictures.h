#pragma once

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The decorated pictures of the welcome and waiting dialogs, in the graphics
// library: backgrounds "GFormPw" (440 x 455, JPEG) and "GFormWait" (540 x 70,
// JPEG), the style-1 header "Pw" (300 x 48) and the seal "GFormPwL" (280 x 99)
// laid over the ribbon of header style 3.
void MakeWelcomePictures(ArtOutput& out);

}  // namespace brisknot::art
