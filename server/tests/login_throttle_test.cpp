#include "server/auth/login_throttle.h"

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

}  // namespace
}  // namespace brisknot::server
