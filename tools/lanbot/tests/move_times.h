#pragma once

#include <QElapsedTimer>

#include <deque>
#include <vector>

#include "tools/lanbot/tour_bot.h"

namespace brisknot::lanbot::testing {

// When each move left one seat and when the other seat played it, for any
// number of seats followed at once.
class MoveTimes : public QObject {
 public:
  MoveTimes() { clock_.start(); }

  // The moves from `from` to `to`.
  void Follow(TourBot& from, TourBot& to);
  // Every move sent was played across the table, once.
  bool EveryMoveArrivedOnce() const;
  // From sending to playing, in milliseconds, over every direction followed.
  std::vector<double> DelaysMs() const;

 private:
  struct Direction {
    std::vector<qint64> sent, played;  // nanoseconds on the clock
  };
  QElapsedTimer clock_;
  std::deque<Direction> directions_;  // stays where it is while others join
};

// The value below which `fraction` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction);

}  // namespace brisknot::lanbot::testing
