#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "server/auth/known_addresses.h"

namespace brisknot::server {

// Slows password guessing down, per account and per client address: after
// a few failures a key may be checked again only once its wait is over,
// and the wait doubles with every further failure up to a ceiling. The
// rightful owner waits at most that ceiling, and not at all from an
// address he has logged in from before (`known`, kept across restarts):
// guesses from elsewhere do not keep him out.
class LoginThrottle {
 public:
  struct Rules {
    int free_failures = 5;
    long long first_wait_ms = 1000;
    long long longest_wait_ms = 60000;
  };
  using Clock = std::function<long long()>;  // milliseconds, steady

  LoginThrottle(Rules account_rules, Rules address_rules, KnownAddresses& known, Clock clock);

  // Whether a password may be checked now. An empty address is not counted.
  bool MayCheck(std::string_view account, std::string_view address);
  // A right password clears the account's failures and makes the address
  // one of the account's own; the address keeps its failures (one's own
  // account must not wipe out guesses at others').
  void Succeeded(std::string_view account, std::string_view address);
  void Failed(std::string_view account, std::string_view address);
  // MayCheck and then Succeeded at once, for an address known as the
  // account's own without asking the store; false, and nothing recorded,
  // for any other.
  bool SucceededFromOwnAddress(std::string_view account, std::string_view address);

 private:
  struct Failures {
    int count = 0;
    long long last_ms = 0;
  };
  class Ledger {
   public:
    explicit Ledger(Rules rules) : rules_(rules) {}
    bool Allows(const std::string& key, long long now_ms) const;
    void Add(const std::string& key, long long now_ms);
    void Clear(const std::string& key) { entries_.erase(key); }

   private:
    long long WaitAfter(int count) const;
    void ForgetIdle(long long now_ms);

    Rules rules_;
    std::unordered_map<std::string, Failures> entries_;
  };

  void Confirm(std::string_view account, std::string_view address);

  Ledger accounts_;
  Ledger addresses_;
  KnownAddresses& known_;
  // The pairs `known_` confirmed or was told of since the start, so a
  // login asks it only once: account key, "\n", address.
  std::unordered_set<std::string> owners_addresses_;
  Clock clock_;
  std::mutex mutex_;
};

// Milliseconds of the steady clock: the throttle's clock in the server.
long long SteadyMilliseconds();

}  // namespace brisknot::server
