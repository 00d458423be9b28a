#pragma once

#include <QImage>

#include <array>

#include "online/statistics/dial_items.h"

namespace brisknot::shell {

// What the statistics dial draws an item with, from the built-in set: its
// digits and minus in the item's colour, and the 16 x 16 icon of where the
// figure comes from.
struct DialPictures {
  std::array<QImage, 10> digits;
  QImage minus;
  QImage icon;
};

DialPictures LoadDialPictures(statistics::DialMode mode);

}  // namespace brisknot::shell
