/*
 * Throttles password checks with two failure ledgers, one keyed by the lowercased account and one
 * by the client address. MayCheck consults both under one mutex. When only the account ledger
 * refuses, a pair already in owners_addresses_ still passes; otherwise the KnownAddresses store is
 * asked outside the lock, and a yes is cached through Confirm. Succeeded clears the account's
 * failures and records a new pair in both the store and the cache, while Failed counts against
 * both ledgers at the clock's current time.
 */
#include "server/auth/login_throttle.h"

#include <algorithm>
#include <cctype>
#include <chrono>

namespace brisknot::server {
namespace {

// Memory stays bounded whatever an attacker sends: past this many keys the
// ones whose wait is long over are forgotten.
constexpr std::size_t kKeysBeforeCleanup = 100000;

// Nicks compare without regard to Latin case, so do their failures.
std::string AccountKey(std::string_view nick) {
  std::string key(nick);
  // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
  // which it does not accept.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key;
}

std::string OwnerKey(std::string_view account, std::string_view address) {
  // The newline keeps account "ab" at address "c" apart from account "a" at address "bc", as long
  // as neither part holds a newline.
  return AccountKey(account) + '\n' + std::string(address);
}

}  // namespace

long long SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

LoginThrottle::LoginThrottle(Rules account_rules, Rules address_rules, KnownAddresses& known, Clock clock)
    : accounts_(account_rules), addresses_(address_rules), known_(known), clock_(std::move(clock)) {}

bool LoginThrottle::MayCheck(std::string_view account, std::string_view address) {
  {
    std::lock_guard lock(mutex_);
    const long long now = clock_();
    // Without an address only the account's own wait applies, and a known address cannot let a
    // waiting account through.
    if (address.empty()) return accounts_.Allows(AccountKey(account), now);
    if (!addresses_.Allows(std::string(address), now)) return false;
    // An owner's address skips the account's wait but not the address ledger checked just above.
    if (accounts_.Allows(AccountKey(account), now) || owners_addresses_.contains(OwnerKey(account, address))) {
      return true;
    }
  }
  // Only an account that is being guessed at asks the store, outside the lock.
  if (!known_.Knows(account, address)) return false;
  // Caching the pair means later checks for it never reach the store. Confirm takes the mutex
  // again, so it must stay outside the block above.
  Confirm(account, address);
  return true;
}

void LoginThrottle::Succeeded(std::string_view account, std::string_view address) {
  {
    std::lock_guard lock(mutex_);
    accounts_.Clear(AccountKey(account));
    // A pair already cached skips the store write, so a returning owner costs no storage call.
    if (address.empty() || owners_addresses_.contains(OwnerKey(account, address))) return;
  }
  known_.Remember(account, address);
  Confirm(account, address);
}

bool LoginThrottle::SucceededFromOwnAddress(std::string_view account, std::string_view address) {
  std::lock_guard lock(mutex_);
  if (address.empty() || !owners_addresses_.contains(OwnerKey(account, address)) ||
      !addresses_.Allows(std::string(address), clock_())) {
    return false;
  }
  accounts_.Clear(AccountKey(account));
  return true;
}

void LoginThrottle::Confirm(std::string_view account, std::string_view address) {
  std::lock_guard lock(mutex_);
  // The whole cache is dropped at the limit. Its pairs are then asked of the store again, one more
  // time each.
  if (owners_addresses_.size() >= kKeysBeforeCleanup) owners_addresses_.clear();
  owners_addresses_.insert(OwnerKey(account, address));
}

void LoginThrottle::Failed(std::string_view account, std::string_view address) {
  std::lock_guard lock(mutex_);
  const long long now = clock_();
  accounts_.Add(AccountKey(account), now);
  if (!address.empty()) addresses_.Add(std::string(address), now);
}

long long LoginThrottle::Ledger::WaitAfter(int count) const {
  // With the defaults 5, 1000 and 60000: count 4 waits 0, count 5 waits 1000, count 7 waits 4000,
  // and count 12 stops doubling at 64000 and returns 60000. Stopping the loop at the ceiling keeps
  // a huge count from overflowing wait.
  if (count < rules_.free_failures) return 0;
  long long wait = rules_.first_wait_ms;
  for (int extra = count - rules_.free_failures; extra > 0 && wait < rules_.longest_wait_ms; --extra) wait *= 2;
  return std::min(wait, rules_.longest_wait_ms);
}

bool LoginThrottle::Ledger::Allows(const std::string& key, long long now_ms) const {
  const auto found = entries_.find(key);
  // A key with no entry, or one never failed, is always allowed.
  return found == entries_.end() || now_ms - found->second.last_ms >= WaitAfter(found->second.count);
}

void LoginThrottle::Ledger::Add(const std::string& key, long long now_ms) {
  // The sweep runs only at the threshold. If every entry is still recent, nothing is dropped and
  // the map grows past it.
  if (entries_.size() >= kKeysBeforeCleanup) ForgetIdle(now_ms);
  Failures& failures = entries_[key];
  ++failures.count;
  failures.last_ms = now_ms;
}

void LoginThrottle::Ledger::ForgetIdle(long long now_ms) {
  // An entry idle longer than the ceiling already allows a check, so forgetting it changes only
  // where its next failure count starts: at one.
  std::erase_if(entries_, [&](const auto& entry) { return now_ms - entry.second.last_ms > rules_.longest_wait_ms; });
}

}  // namespace brisknot::server
