#include "tools/lanbot/tests/move_times.h"

#include <algorithm>

namespace brisknot::lanbot::testing {

void MoveTimes::Follow(TourBot& from, TourBot& to) {
  Direction& direction = directions_.emplace_back();
  connect(&from.link(), &relay::RelayTableLink::MoveSent, this,
          [this, &direction] { direction.sent.push_back(clock_.nsecsElapsed()); });
  connect(&to.link(), &relay::RelayTableLink::OpponentMoved, this,
          [this, &direction] { direction.played.push_back(clock_.nsecsElapsed()); });
}

bool MoveTimes::EveryMoveArrivedOnce() const {
  return std::all_of(directions_.begin(), directions_.end(),
                     [](const Direction& d) { return d.sent.size() == d.played.size(); });
}

std::vector<double> MoveTimes::DelaysMs() const {
  std::vector<double> delays;
  for (const Direction& d : directions_) {
    for (std::size_t move = 0; move < std::min(d.sent.size(), d.played.size()); ++move) {
      delays.push_back((d.played[move] - d.sent[move]) / 1e6);
    }
  }
  return delays;
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace brisknot::lanbot::testing
