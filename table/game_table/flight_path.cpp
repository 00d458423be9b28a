#include "table/game_table/flight_path.h"

#include <cstdlib>

#include "ui/layout/window_scale.h"

namespace brisknot::table {

QPoint FlightPath::Step() {
  const int dx = to_.x() - from_.x();
  const int dy = to_.y() - from_.y();
  if (std::abs(dx) >= std::abs(dy)) {
    at_.rx() += to_.x() >= from_.x() ? 1 : -1;
    at_.ry() = layout::RoundHalfEven(double(dy) * (at_.x() - from_.x()) / dx + from_.y());
  } else {
    at_.ry() += to_.y() >= from_.y() ? 1 : -1;
    at_.rx() = layout::RoundHalfEven(double(dx) * (at_.y() - from_.y()) / dy + from_.x());
  }
  return at_;
}

int FlightPacer::PauseMsAfterStep(int speed) {
  switch (speed) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
    case 4: {
      const int period = speed == 3 ? 2 : 3;
      counter_ = (counter_ + 1) % period;
      return counter_ == 0 ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace brisknot::table
