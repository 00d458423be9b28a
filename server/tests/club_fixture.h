#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include <httplib.h>

#include "club_client.h"
#include "wire/protocol/real_number.h"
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
  static void SetUpTestSuite() { StartServer(); }
  // `extra_config`: more configuration lines for the suite's server.
  static void StartServer(const std::string& extra_config = "") {
    server_ = std::make_unique<ServerProcess>(extra_config);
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

  // `count` rated matches as the game plays them, each won by
  // kMatchDifference: registered with the charged record, then settled; the
  // 20th of a cycle completes it with the score kCycleScore.
  static constexpr int kMatchDifference = 40;
  static constexpr const char* kCycleScore = "800";
  void PlayRatedMatches(const std::string& nick, const std::string& password, int count) {
    for (int match = 0; match < count; ++match) {
      const auto uncharged = ReadRatedRecord(nick, password);
      ASSERT_TRUE(uncharged);
      ASSERT_EQ(SaveRatedRecord(nick, password, Charged(*uncharged)), "ok");
      ASSERT_EQ(SaveRatedRecord(nick, password, Settled(*uncharged, kMatchDifference)), "ok");
    }
  }

  // The game record's fields the game changes.
  struct RatedRecord {
    long long kon = 0, best = 0;
    double rating = 0;
    long long sessions = 0, in_cycle = 0, score = 0;
  };
  std::optional<RatedRecord> ReadRatedRecord(const std::string& nick, const std::string& password) {
    const auto read = ReadRecord(
        Client().Post("/account", ListBody({{"nick", nick}, {"pw", password}, {"crdginbest", "0"}})).value_or(""));
    if (read.size() != 8u) return std::nullopt;
    return RatedRecord{std::stoll(read[0]), std::stoll(read[1]), protocol::ReadRealNumber(read[2]).value_or(0),
                       std::stoll(read[3]), std::stoll(read[4]), std::stoll(read[5])};
  }
  std::string SaveRatedRecord(const std::string& nick, const std::string& password, const RatedRecord& r) {
    return Client()
        .Post("/account", DirectBody({{"nick", nick}, {"pw", password}, {"crdginkon", std::to_string(r.kon)},
                                      {"crdginbest", std::to_string(r.best)},
                                      {"crdginrating", protocol::WriteRealNumber(r.rating)},
                                      {"crdginses", std::to_string(r.sessions)},
                                      {"crdginkonl", std::to_string(r.in_cycle)},
                                      {"crdginscore", std::to_string(r.score)}, {"crdginR1", "0"},
                                      {"crdginR2", "#"}}))
        .value_or("<failed>");
  }
  // The record registered for the next match: charged as lost by 100.
  static RatedRecord Charged(RatedRecord r) {
    const double sum = r.kon * (r.rating - r.kon / 20.0) - 100;
    ++r.kon;
    r.rating = sum / r.kon + r.kon / 20.0;
    r.in_cycle = r.score = 0;
    return r;
  }
  // The charged record of `uncharged` settled with the match's difference.
  static RatedRecord Settled(const RatedRecord& uncharged, long long difference) {
    RatedRecord r = Charged(uncharged);
    r.rating = r.kon / 20.0 + (100 + r.kon * (r.rating - r.kon / 20.0) + difference) / r.kon;
    const long long played = uncharged.in_cycle + 1, general = uncharged.score + difference;
    if (played == 20) {
      r.best = std::max(r.best, general);
      ++r.sessions;
    } else {
      r.in_cycle = played;
      r.score = general;
    }
    return r;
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
