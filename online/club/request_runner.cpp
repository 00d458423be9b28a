#include "online/club/request_runner.h"

#include <atomic>

namespace brisknot::club {
namespace {

std::atomic<bool> running{false};

}  // namespace

bool RequestRunning() { return running.load(); }

RunningMark::RunningMark() : refused_(running.exchange(true)) {}

RunningMark::~RunningMark() {
  if (!refused_) running.store(false);
}

}  // namespace brisknot::club
