// Floods of new accounts and of password guesses: the club stays usable and
// an account's owner keeps his way in.
#include "club_fixture.h"
#include "raw_connection.h"

namespace brisknot::server::testing {
namespace {

using AccountFloodTest = ClubTest;

std::string LogIn(int port, const std::string& from, const std::string& nick, const std::string& password) {
  return PostFrom(port, from, "/account", ListBody({{"nick", nick}, {"pw", password}, {"label0", "0"}}));
}

// An address creates at most 50 accounts at once (then one every six
// minutes); the rest are refused before their passwords are hashed, and
// other addresses still join.
TEST_F(AccountFloodTest, OneAddressCreatesOnlySoManyAccounts) {
  const int port = server_->http_port();
  for (int i = 0; i < 50; ++i) {
    ASSERT_EQ(PostFrom(port, "127.0.0.4", "/account", NewAccountBody("Flood" + std::to_string(i), "secret")), "ok")
        << i;
  }
  EXPECT_EQ(PostFrom(port, "127.0.0.4", "/account", NewAccountBody("FloodOver", "secret")), "no");
  EXPECT_EQ(PostFrom(port, "127.0.0.4", "/account", NewAccountBody("Flood0", "other")), "is");  // still told
  EXPECT_EQ(PostFrom(port, "127.0.0.5", "/account", NewAccountBody("Elsewhere", "secret")), "ok");
  EXPECT_EQ(LogIn(port, "127.0.0.5", "FloodOver", "secret"), "no");  // never made
}

// The addresses an owner logged in from are kept with the club: after a
// restart, while his account is guessed at from elsewhere, he still gets in
// from them. From an address he never used he waits like any guesser.
TEST(OwnerAddressTest, TheOwnerGetsInFromAKnownAddressWhileOthersGuessAfterARestart) {
  ServerProcess server;
  ASSERT_TRUE(server.Start());
  ASSERT_EQ(PostFrom(server.http_port(), "127.0.0.1", "/account", NewAccountBody("Owner", "secret")), "ok");
  ASSERT_NE(LogIn(server.http_port(), "127.0.0.3", "Owner", "secret"), "no");
  server.Kill();
  ASSERT_TRUE(server.Start());

  for (int guess = 0; guess < 20; ++guess) {
    const std::string guesser = "127.0.1." + std::to_string(1 + guess % 10);
    ASSERT_EQ(LogIn(server.http_port(), guesser, "Owner", "guess" + std::to_string(guess)), "no");
  }
  EXPECT_EQ(LogIn(server.http_port(), "127.0.0.7", "Owner", "secret"), "no");
  const auto record = ReadRecord(LogIn(server.http_port(), "127.0.0.3", "Owner", "secret"));
  EXPECT_EQ(record.size(), 12u);
}

}  // namespace
}  // namespace brisknot::server::testing
