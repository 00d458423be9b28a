#include "server/auth/creation_gate.h"

#include <algorithm>
#include <iterator>
#include <thread>

namespace brisknot::server {
namespace {

// Memory stays bounded whatever an attacker sends: past this many addresses
// those whose allowance is full again are forgotten (a full one is the same
// as none), and the next sweep waits until the count has doubled.
constexpr std::size_t kAddressesBeforeSweep = 4096;

}  // namespace

CreationGate::CreationGate(Rules rules) : rules_(rules), sweep_at_(kAddressesBeforeSweep) {}

CreationGate::Ticket::~Ticket() {
  if (!gate_) return;
  std::lock_guard lock(gate_->mutex_);
  --gate_->hashing_;
}

std::optional<CreationGate::Ticket> CreationGate::Admit(std::string_view address, long long now_ms) {
  std::lock_guard lock(mutex_);
  if (hashing_ >= rules_.hashes_at_once) return std::nullopt;
  if (allowances_.size() >= sweep_at_) ForgetFull(now_ms);
  const auto found = allowances_.find(std::string(address));
  const double left = found == allowances_.end() ? rules_.burst : AccountsLeft(found->second, now_ms);
  if (left < 1) return std::nullopt;
  allowances_[std::string(address)] = Allowance{left - 1, now_ms};
  ++hashing_;
  return Ticket(*this);
}

double CreationGate::AccountsLeft(const Allowance& allowance, long long now_ms) const {
  const double refilled = static_cast<double>(now_ms - allowance.at_ms) / static_cast<double>(rules_.refill_ms);
  return std::min<double>(rules_.burst, allowance.accounts + std::max(0.0, refilled));
}

void CreationGate::ForgetFull(long long now_ms) {
  for (auto it = allowances_.begin(); it != allowances_.end();) {
    it = AccountsLeft(it->second, now_ms) >= rules_.burst ? allowances_.erase(it) : std::next(it);
  }
  sweep_at_ = std::max(kAddressesBeforeSweep, 2 * allowances_.size());
}

int HashesAtOnce(int workers) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::max(1, std::min(cores / 2, workers - 1));
}

}  // namespace brisknot::server
