#include "server/auth/stored_known_addresses.h"

#include <chrono>

namespace brisknot::server {
namespace {

// A player who moves between home, work and a phone's changing addresses
// keeps his latest ones; an older one counts as new again.
constexpr int kKeptPerAccount = 16;

long long WallMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

bool StoredKnownAddresses::Knows(std::string_view account, std::string_view address) {
  return storage_.IsKnownAddress(account, address);
}

void StoredKnownAddresses::Remember(std::string_view account, std::string_view address) {
  storage_.RememberAddress(account, address, WallMilliseconds(), kKeptPerAccount);
}

}  // namespace brisknot::server
