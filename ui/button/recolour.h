#pragma once

// Turns the red button art into the other colour schemes and lightens it.

#include <QImage>
#include <QRgb>

#include "ui/button/button_types.h"

namespace brisknot::button {

// Lightening is a per-cent blend towards white; more than full white makes no sense.
inline constexpr int kMaxLightening = 100;

// The colour in the scheme, then blended k per cent towards white
// (k is limited to 0..100). Alpha is kept.
QRgb RecolourColor(QRgb color, TColorSB scheme, int lightening);

// Recolours every pixel of a picture, alpha untouched. The new look keeps its
// neutral frame: only pixels near pure red take the cards purple and the
// lightening there. Returns a 32-bit straight-alpha picture.
QImage RecolourPicture(const QImage& picture, TColorSB scheme, int lightening, ButtonLook look);

}  // namespace brisknot::button
