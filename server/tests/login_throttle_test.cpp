#include "server/auth/login_throttle.h"

#include <gtest/gtest.h>

namespace brisknot::server {
namespace {

class LoginThrottleTest : public ::testing::Test {
 protected:
  long long now_ = 1'000'000;
  LoginThrottle throttle_{{5, 1000, 60000}, {20, 1000, 60000}, [this] { return now_; }};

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
