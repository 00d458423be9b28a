#include "server/services/chat_flood_gate.h"

#include <iterator>

namespace brisknot::server {
namespace {

constexpr long long kMinuteMs = 60'000;
constexpr std::size_t kAddressesBeforeSweep = 4096;

}  // namespace

bool ChatFloodGate::Admit(std::string_view address, long long now_ms) {
  if (per_minute_ == 0) return true;
  std::lock_guard lock(mutex_);
  if (windows_.size() >= kAddressesBeforeSweep) ForgetOld(now_ms);
  Window& window = windows_[std::string(address)];
  if (window.count == 0 || now_ms - window.start_ms >= kMinuteMs) window = Window{now_ms, 0};
  if (window.count >= per_minute_) return false;
  ++window.count;
  return true;
}

void ChatFloodGate::ForgetOld(long long now_ms) {
  for (auto it = windows_.begin(); it != windows_.end();) {
    it = now_ms - it->second.start_ms >= kMinuteMs ? windows_.erase(it) : std::next(it);
  }
}

}  // namespace brisknot::server
