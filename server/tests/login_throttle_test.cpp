#include "server/auth/login_throttle.h"

#include "server/auth/password_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace brisknot::server {
namespace {

// The store of known addresses, as the club's storage keeps them across
// restarts; it counts how often it is asked.
class KnownAddressesInMemory : public KnownAddresses {
 public:
  bool Knows(std::string_view account, std::string_view address) override {
    ++questions;
    return pairs_.contains(std::string(account) + "@" + std::string(address));
  }
  void Remember(std::string_view account, std::string_view address) override {
    pairs_.insert(std::string(account) + "@" + std::string(address));
  }
  int questions = 0;

 private:
  std::set<std::string> pairs_;
};

class LoginThrottleTest : public ::testing::Test {
 protected:
  long long now_ = 1'000'000;
  KnownAddressesInMemory known_;
  LoginThrottle throttle_{{5, 1000, 60000}, {20, 1000, 60000}, known_, [this] { return now_; }};

  void Fail(const std::string& account, const std::string& address, int times) {
    for (int i = 0; i < times; ++i) {
      ASSERT_TRUE(throttle_.MayCheck(account, address)) << i;
      throttle_.Failed(account, address);
    }
  }
};

TEST_F(LoginThrottleTest, WaitsDoubleAfterFiveFailuresUpToAMinute) {
  Fail("ann", "10.0.0.1", 5);
  const long long waits[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000};
  for (long long wait : waits) {
    now_ += wait - 1;
    EXPECT_FALSE(throttle_.MayCheck("Ann", "10.0.0.2")) << wait;  // any case of the nick, any address
    now_ += 1;
    EXPECT_TRUE(throttle_.MayCheck("ANN", "10.0.0.2")) << wait;
    throttle_.Failed("ann", "10.0.0.2");
  }
}

TEST_F(LoginThrottleTest, TheOwnersRightPasswordClearsTheAccount) {
  Fail("ann", "10.0.0.1", 5);
  EXPECT_FALSE(throttle_.MayCheck("ann", "10.0.0.3"));
  now_ += 60000;  // the longest the owner ever waits
  ASSERT_TRUE(throttle_.MayCheck("ann", "10.0.0.3"));
  throttle_.Succeeded("ann", "10.0.0.3");
  Fail("ann", "10.0.0.1", 5);
}

TEST_F(LoginThrottleTest, GuessesFromElsewhereDoNotKeepTheOwnerOut) {
  throttle_.Succeeded("ann", "10.0.0.3");
  Fail("ann", "10.0.0.1", 5);
  EXPECT_FALSE(throttle_.MayCheck("ann", "10.0.0.1"));
  EXPECT_FALSE(throttle_.MayCheck("ann", "10.0.0.4"));
  EXPECT_TRUE(throttle_.MayCheck("ann", "10.0.0.3"));
}

// The owner's addresses outlive the process: a fresh throttle on the same
// store (a restarted server) still lets him in while others guess. Only a
// throttled account asks the store.
TEST_F(LoginThrottleTest, TheOwnersAddressesAreKnownAfterARestart) {
  throttle_.Succeeded("ann", "10.0.0.3");
  LoginThrottle restarted{{5, 1000, 60000}, {20, 1000, 60000}, known_, [this] { return now_; }};
  for (int i = 0; i < 5; ++i) restarted.Failed("ann", "10.0.0." + std::to_string(10 + i));
  EXPECT_EQ(known_.questions, 0);
  for (int guess = 0; guess < 100; ++guess) {
    now_ += 10;
    EXPECT_FALSE(restarted.MayCheck("ann", "10.0.0.1"));
    EXPECT_TRUE(restarted.MayCheck("ann", "10.0.0.3"));
    if (guess % 10 == 0) restarted.Failed("ann", "10.0.0.4");  // a guess let through now and then
  }
  for (int i = 0; i < 5; ++i) restarted.Failed("bob", "10.0.0.20");
  EXPECT_FALSE(restarted.MayCheck("bob", "10.0.0.3"));  // known for ann only
}

// The shortcut past the store succeeds only where MayCheck would let the
// owner in without asking it, and then clears the account as Succeeded does.
TEST_F(LoginThrottleTest, OnlyAnAddressKnownAsTheOwnersSucceedsWithoutTheStore) {
  EXPECT_FALSE(throttle_.SucceededFromOwnAddress("ann", "10.0.0.3"));  // not known yet
  throttle_.Succeeded("ann", "10.0.0.3");
  known_.Remember("ann", "10.0.0.5");  // known to the store alone
  EXPECT_FALSE(throttle_.SucceededFromOwnAddress("ann", "10.0.0.5"));
  EXPECT_FALSE(throttle_.SucceededFromOwnAddress("bob", "10.0.0.3"));
  EXPECT_FALSE(throttle_.SucceededFromOwnAddress("ann", ""));
  EXPECT_EQ(known_.questions, 0);
  Fail("ann", "10.0.0.1", 5);
  EXPECT_FALSE(throttle_.MayCheck("ann", "10.0.0.4"));
  EXPECT_TRUE(throttle_.SucceededFromOwnAddress("ANN", "10.0.0.3"));
  EXPECT_TRUE(throttle_.MayCheck("ann", "10.0.0.4"));
  // An address guessing at many accounts is held up even as an owner's.
  for (int account = 0; account < 5; ++account) Fail("nick" + std::to_string(account), "10.0.0.3", 4);
  EXPECT_FALSE(throttle_.SucceededFromOwnAddress("ann", "10.0.0.3"));
}

TEST_F(LoginThrottleTest, OneAddressGuessingAtManyAccountsIsSlowedToo) {
  for (int account = 0; account < 5; ++account) Fail("nick" + std::to_string(account), "10.0.0.9", 4);
  EXPECT_FALSE(throttle_.MayCheck("fresh", "10.0.0.9"));
  EXPECT_TRUE(throttle_.MayCheck("fresh", "10.0.0.8"));
  // A right password of one's own does not buy more guesses at others.
  throttle_.Succeeded("nick0", "10.0.0.9");
  EXPECT_FALSE(throttle_.MayCheck("fresh", "10.0.0.9"));
  now_ += 1000;
  EXPECT_TRUE(throttle_.MayCheck("fresh", "10.0.0.9"));
  EXPECT_TRUE(throttle_.MayCheck("fresh", ""));  // an unknown address is not counted
}

// The check without the slow hash passes only the password checked right
// before from the owner's address, and a wrong one through it counts no
// failure (the full check does that).
TEST(PasswordCheckerTest, OnlyThePasswordCheckedBeforePassesWithoutTheHash) {
  KnownAddressesInMemory known;
  PasswordChecker checker(known, [] { return 1'000'000LL; });
  const SaltedHash stored = HashPassword("secret");
  EXPECT_FALSE(checker.CheckedBefore("ann", "secret", stored, "10.0.0.3"));
  ASSERT_TRUE(checker.Check("ann", "secret", stored, "10.0.0.3"));
  EXPECT_TRUE(checker.CheckedBefore("ann", "secret", stored, "10.0.0.3"));
  EXPECT_FALSE(checker.CheckedBefore("ann", "secret", stored, "10.0.0.4"));
  EXPECT_FALSE(checker.CheckedBefore("ann", "secret", HashPassword("secret"), "10.0.0.3"));  // a new hash
  for (int guess = 0; guess < 10; ++guess) EXPECT_FALSE(checker.CheckedBefore("ann", "guess", stored, "10.0.0.3"));
  EXPECT_TRUE(checker.Check("ann", "secret", stored, "10.0.0.4"));
}

}  // namespace
}  // namespace brisknot::server
