#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/auth/login_throttle.h"

namespace brisknot::server {

struct SaltedHash {
  std::string salt;  // raw bytes
  std::string hash;  // raw bytes
};

// Passwords are kept only as salted, slow PBKDF2 hashes.
SaltedHash HashPassword(std::string_view password);
bool MatchesHash(std::string_view password, const SaltedHash& stored);

// The game sends the password with almost every account request; the slow
// hash runs once per nick and password, later checks compare a fast keyed
// digest kept in memory only. Guessing is throttled per account and per
// client address; a throttled check fails without looking at the password.
class PasswordChecker {
 public:
  // `known`: where the addresses each account logged in from are kept.
  explicit PasswordChecker(KnownAddresses& known, LoginThrottle::Clock clock = SteadyMilliseconds);
  bool Check(std::string_view nick, std::string_view password, const SaltedHash& stored,
             std::string_view address);
  // Check without its slow or stored parts: true when the password is the
  // one checked right before and the address is the account's own; false,
  // and nothing counted, when only Check can tell.
  bool CheckedBefore(std::string_view nick, std::string_view password, const SaltedHash& stored,
                     std::string_view address);

 private:
  std::string QuickDigest(std::string_view nick, std::string_view password, const SaltedHash& stored) const;

  bool Matches(std::string_view nick, std::string_view password, const SaltedHash& stored);
  bool MatchesVerified(std::string_view nick, const std::string& quick);

  std::string secret_;
  LoginThrottle throttle_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::string> verified_;  // nick -> quick digest
};

}  // namespace brisknot::server
