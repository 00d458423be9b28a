#pragma once

#include <QApplication>
#include <QElapsedTimer>

#include <functional>

namespace brisknot::media::testing {

// Turns the event loop until `done` or the deadline; whether it was done.
inline bool ProcessUntil(const std::function<bool()>& done, int deadlineMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < deadlineMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace brisknot::media::testing
