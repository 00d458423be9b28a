#pragma once

#include <QColor>
#include <QImage>

#include <array>

#include "online/statistics/dial_items.h"

namespace brisknot::main_window {

// What the statistics dial draws an item with: its digits and minus in the
// item's colour, and the 16 x 16 icon of where the figure comes from.
struct DialPictures {
  std::array<QImage, 10> digits;
  QImage minus;
  QImage icon;
};

// The colour of each item's digits, so that a glance tells the items apart.
QColor DialColour(statistics::DialMode mode);
DialPictures LoadDialPictures(statistics::DialMode mode);

}  // namespace brisknot::main_window
