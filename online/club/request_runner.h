#pragma once

#include <functional>

#include "online/club/exchange.h"

// How an exchange is waited for. A command-line program or a test waits on
// its own thread; a window waits without freezing (window_wait.h).
namespace brisknot::club {

class RequestRunner {
 public:
  virtual ~RequestRunner() = default;
  // Runs `exchange` and returns its result once it is over.
  virtual Exchange Run(const std::function<Exchange()>& exchange) = 0;
};

// Runs the exchange right here.
class DirectRunner : public RequestRunner {
 public:
  Exchange Run(const std::function<Exchange()>& exchange) override { return exchange(); }
};

// True while an exchange of this process is under way. A timer whose tick
// would send a request skips the tick while it is set.
bool RequestRunning();

// Marks one exchange as running for its lifetime. A second one started
// meanwhile (from a handler that ran while the first one waited) is refused
// instead of overlapping it: `Refused()` tells.
class RunningMark {
 public:
  RunningMark();
  ~RunningMark();
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;
  bool Refused() const { return refused_; }

 private:
  bool refused_;
};

}  // namespace brisknot::club
