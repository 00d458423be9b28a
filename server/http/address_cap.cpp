#include "server/http/address_cap.h"

namespace brisknot::server {

std::unique_ptr<AddressCap::Ticket> AddressCap::Admit(const std::string& address) {
  if (cap_ == 0) return std::make_unique<Ticket>(*this, std::string());
  std::lock_guard lock(mutex_);
  std::size_t& open = open_[address];
  if (open >= cap_) return nullptr;
  ++open;
  return std::make_unique<Ticket>(*this, address);
}

void AddressCap::Release(const std::string& address) {
  if (cap_ == 0) return;
  std::lock_guard lock(mutex_);
  const auto entry = open_.find(address);
  if (entry != open_.end() && --entry->second == 0) open_.erase(entry);
}

}  // namespace brisknot::server
