#pragma once

#include <QPoint>

namespace brisknot::table {

// The straight line a flying card follows: one pixel per step along the major
// axis, the minor coordinate recomputed from the start each time so no error
// accumulates. Start and end must differ.
class FlightPath {
 public:
  FlightPath(QPoint from, QPoint to) : from_(from), to_(to), at_(from) {}

  // Moves one step and returns the new position.
  QPoint Step();
  bool Arrived() const { return at_ == to_; }

 private:
  QPoint from_;
  QPoint to_;
  QPoint at_;
};

// The pause after each step for the flight-speed setting (1 slowest .. 6).
// Speeds 3 and 4 pause every second or third step; the count runs on from
// one flight to the next.
class FlightPacer {
 public:
  int PauseMsAfterStep(int speed);
  // Speed 6 skips drawing the first step of a flight unless it is the last.
  static bool SkipsFirstStep(int speed) { return speed >= 6; }

 private:
  int counter_ = 0;
};

}  // namespace brisknot::table
