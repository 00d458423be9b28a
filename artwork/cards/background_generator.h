#pragma once

#include <QColor>
#include <QImage>

#include "artwork/cards/background_designs.h"
#include "artwork/cards/command_line.h"

namespace brisknot::cards_art {

// The table colour of each colour code (green, red, orange, yellow, light
// blue, dark blue, violet), deep enough that white cards stand out on it.
QColor TableColour(int colour);

// A design's map painted in one table colour.
QImage ColourBackground(const ShadeMap& map, int colour);

// Every table background: "FonG"/"FonGB" built in, the rest in QelBackG03.
bool GenerateBackgrounds(const Options& options);

}  // namespace brisknot::cards_art
