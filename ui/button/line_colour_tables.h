#pragma once

// The exact vertical gradient of a classic red button at the standard heights:
// entry i colours the line at y = i, one entry per line of the picture height
// (29, 44 or 59), opaque. Recoloured like the pictures.

#include <QRgb>

#include <span>

#include "ui/button/button_types.h"

namespace brisknot::button {

std::span<const QRgb> LineColourTable(THeightSB height);

}  // namespace brisknot::button
