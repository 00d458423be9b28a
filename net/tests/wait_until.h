#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace brisknot::net::testing {

// Runs the event loop until `done` holds or the deadline passes, waking on
// every event: no sleeping between checks, unlike QTest::qWaitFor.
inline bool WaitUntil(const std::function<bool()>& done, int deadline_ms) {
  QElapsedTimer clock;
  clock.start();
  QTimer deadline;  // wakes the loop even when nothing else happens
  deadline.start(deadline_ms);
  while (!done()) {
    if (clock.hasExpired(deadline_ms)) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace brisknot::net::testing
