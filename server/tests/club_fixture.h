#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <httplib.h>

#include "club_client.h"
#include "server_process.h"

namespace brisknot::server::testing {

// The game's request that creates an account.
inline std::string NewAccountBody(const std::string& nick, const std::string& password,
                                  const std::string& city = "Moscow") {
  return DirectBody({{"nick", nick}, {"pw", password}, {"city", city}, {"country1", "Russia"},
                     {"country2", "1-001"}, {"sex", "M"}, {"email", "a@b.c"}, {"dater", "01.02.2024"},
                     {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}});
}

// One real server for a whole test suite; each test uses its own nicks.
class ClubTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<ServerProcess>();
    ASSERT_TRUE(server_->Start());
  }
  static void TearDownTestSuite() { server_.reset(); }

  ClubClient Client() const { return ClubClient(server_->http_port()); }

  // A fresh account; "ok" expected.
  void CreateAccount(const std::string& nick, const std::string& password, const std::string& city = "Moscow") {
    const auto reply = Client().Post("/account", NewAccountBody(nick, password, city));
    ASSERT_TRUE(reply);
    ASSERT_EQ(*reply, "ok");
  }

  // `count` rated matches as the game plays them: each registered with the
  // charged record, then settled; the 20th of a cycle completes it.
  void PlayRatedMatches(const std::string& nick, const std::string& password, int count) {
    for (int match = 0; match < count; ++match) {
      const auto record = ReadRecord(Client().Post("/account", ListBody({{"nick", nick}, {"pw", password},
                                                                         {"crdginbest", "0"}})).value_or(""));
      ASSERT_EQ(record.size(), 8u);
      const int kon = std::stoi(record[0]), sessions = std::stoi(record[3]), played = std::stoi(record[4]) + 1;
      const auto save = [&](int matches, int cycles, int in_cycle) {
        return Client().Post("/account", DirectBody({{"nick", nick}, {"pw", password},
                                                     {"crdginkon", std::to_string(matches)}, {"crdginbest", "0"},
                                                     {"crdginrating", "-1.5"}, {"crdginses", std::to_string(cycles)},
                                                     {"crdginkonl", std::to_string(in_cycle)}, {"crdginscore", "0"},
                                                     {"crdginR1", "0"}, {"crdginR2", "#"}}));
      };
      ASSERT_EQ(save(kon + 1, sessions, 0), "ok");
      ASSERT_EQ(played == 20 ? save(kon + 1, sessions + 1, 0) : save(kon + 1, sessions, played), "ok");
    }
  }

  // A result of the account table with the account's password.
  std::optional<long long> WriteAccountResult(const std::string& nick, const std::string& password,
                                              const std::string& score, const std::string& city = "Moscow") {
    return ReadNumber(Client().Post("/games", DirectBody({{"gid", "1110"}, {"nick", nick}, {"pw", password},
                                                         {"city", city}, {"country", "Russia"}, {"score", score},
                                                         {"R7", "M"}, {"R8", "5.7f"}, {"R9", "#"}, {"R10", "#*"}}))
                          .value_or(""));
  }

  static std::unique_ptr<ServerProcess> server_;
};

}  // namespace brisknot::server::testing
