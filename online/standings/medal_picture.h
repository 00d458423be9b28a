#pragma once

#include <QImage>

namespace brisknot::online {

// A medal on its ribbon with the place's badge, for places 1 to 10: gold,
// silver and bronze for the first three, gilt for the rest.
QImage MedalPicture(int place, int side = 96);

}  // namespace brisknot::online
