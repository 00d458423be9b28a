/*
 * Stores passwords as PBKDF2-HMAC-SHA256 hashes (20000 iterations, 16-byte random salt, 32-byte
 * output) and checks them through PasswordChecker, which pairs a LoginThrottle with an in-memory
 * cache of keyed digests. Check asks the throttle first and then Matches. Matches compares an
 * HMAC, under a secret drawn at construction, over the nick, the password and the stored hash
 * against the nick's cached digest. The slow hash runs only on a miss, and a match is cached.
 * CheckedBefore uses the cache and the throttle's own-address path alone. Neither the secret nor
 * the cache outlives the process, so each nick pays the slow hash once per run.
 */
#include "server/auth/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace brisknot::server {
namespace {

constexpr int kIterations = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// Memory stays bounded: the cache starts over when it is full.
constexpr std::size_t kMaxVerified = 100000;
// Many players may share one address (a club, a carrier's NAT): the
// address gets more failures before it has to wait than one account does.
constexpr LoginThrottle::Rules kPerAccount{5, 1000, 60000};
// Twenty free failures per address against five per account, with the same wait steps for both.
constexpr LoginThrottle::Rules kPerAddress{20, 1000, 60000};

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // RAND_bytes signals success only with 1. Throwing here keeps a salt or secret from ever being
  // the zero-filled buffer.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
    throw std::runtime_error("no random bytes");
  }
  return bytes;
}

std::string Derive(std::string_view password, std::string_view salt) {
  std::string hash(kHashBytes, '\0');
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kIterations,
                    EVP_sha256(), static_cast<int>(kHashBytes), reinterpret_cast<unsigned char*>(hash.data()));
  return hash;
}

bool SameBytes(std::string_view a, std::string_view b) {
  // The length test comes first because CRYPTO_memcmp compares a fixed count of bytes. Its running
  // time does not depend on where the bytes differ.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

SaltedHash HashPassword(std::string_view password) {
  SaltedHash stored{RandomBytes(kSaltBytes), {}};
  stored.hash = Derive(password, stored.salt);
  return stored;
}

bool MatchesHash(std::string_view password, const SaltedHash& stored) {
  return SameBytes(Derive(password, stored.salt), stored.hash);
}

PasswordChecker::PasswordChecker(KnownAddresses& known, LoginThrottle::Clock clock)
    : secret_(RandomBytes(kHashBytes)), throttle_(kPerAccount, kPerAddress, known, std::move(clock)) {}

std::string PasswordChecker::QuickDigest(std::string_view nick, std::string_view password,
                                         const SaltedHash& stored) const {
  // Mixing in stored.hash makes a changed password, with its new salt and hash, yield a different
  // digest, so a cached entry for the old one stops matching.
  const std::string message = std::string(nick) + '\0' + std::string(password) + '\0' + stored.hash;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
       reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
  return std::string(reinterpret_cast<char*>(digest), length);
}

bool PasswordChecker::Check(std::string_view nick, std::string_view password, const SaltedHash& stored,
                            std::string_view address) {
  // A refused check returns before any hashing, so throttled guesses cost no PBKDF2 time.
  if (!throttle_.MayCheck(nick, address)) return false;
  const bool right = Matches(nick, password, stored);
  if (right) {
    throttle_.Succeeded(nick, address);
  } else {
    throttle_.Failed(nick, address);
  }
  return right;
}

bool PasswordChecker::CheckedBefore(std::string_view nick, std::string_view password, const SaltedHash& stored,
                                    std::string_view address) {
  // The && order means the throttle is consulted, and the account's failures cleared, only when
  // the digest already matched; a miss records nothing anywhere.
  return MatchesVerified(nick, QuickDigest(nick, password, stored)) && throttle_.SucceededFromOwnAddress(nick, address);
}

bool PasswordChecker::MatchesVerified(std::string_view nick, const std::string& quick) {
  std::lock_guard lock(mutex_);
  const auto found = verified_.find(std::string(nick));
  return found != verified_.end() && SameBytes(found->second, quick);
}

bool PasswordChecker::Matches(std::string_view nick, std::string_view password, const SaltedHash& stored) {
  const std::string quick = QuickDigest(nick, password, stored);
  // A hit skips the slow hash entirely; MatchesVerified takes and releases the mutex itself, so
  // the slow hash below runs unlocked.
  if (MatchesVerified(nick, quick)) return true;
  if (!MatchesHash(password, stored)) return false;
  std::lock_guard lock(mutex_);
  // Clearing everything at the limit bounds memory; each nick then pays one slow hash again.
  if (verified_.size() >= kMaxVerified) verified_.clear();
  // One digest per nick: verifying a new password for the nick replaces the old entry.
  verified_[std::string(nick)] = quick;
  return true;
}

}  // namespace brisknot::server
