#pragma once

#include "online/club/request_runner.h"

namespace brisknot::platform {
class AnimatedCursor;
}

namespace brisknot::club {

// Runs each exchange on a worker thread while the window thread waits in a
// loop that keeps painting (timers and paint events are delivered) under the
// wait cursor, but delivers no mouse or key input. A request started from a
// timer meanwhile is refused by the link (RunningMark), so nothing runs
// inside another request.
class WindowRunner : public RequestRunner {
 public:
  // Without a cursor of the game's, the system's wait cursor is shown.
  explicit WindowRunner(platform::AnimatedCursor* wait_cursor = nullptr) : wait_cursor_(wait_cursor) {}
  Exchange Run(const std::function<Exchange()>& exchange) override;

 private:
  platform::AnimatedCursor* wait_cursor_;
};

}  // namespace brisknot::club
