#pragma once

#include <QColor>
#include <QImage>

#include <vector>

#include "resources/generators/pictures/art_output.h"

namespace brisknot::art {

// The classic look's line colours of a red button, top to bottom, for the
// picture heights 29, 44 and 59; the button draws its middle from the same
// tables, so the caps must match them row by row.
const std::vector<QColor>& ClassicButtonRows(int pictureHeight);

// The caps and middles of the owner-drawn button in both looks ("R29_L" ..
// "Q59_2") and the resampler's template "GFree".
void MakeButtonPictures(ArtOutput& out);

}  // namespace brisknot::art
