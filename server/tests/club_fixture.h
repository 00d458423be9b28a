#pragma once

#include <gtest/gtest.h>

#include <memory>

#include <httplib.h>

#include "club_client.h"
#include "server_process.h"

namespace brisknot::server::testing {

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
    const auto reply = Client().Post("/account", DirectBody({{"nick", nick}, {"pw", password}, {"city", city},
                                                             {"country1", "Russia"}, {"country2", "1-001"},
                                                             {"sex", "M"}, {"email", "a@b.c"},
                                                             {"dater", "01.02.2024"}, {"R01", "xxx"},
                                                             {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"},
                                                             {"R05", "0"}, {"R06", "0"}}));
    ASSERT_TRUE(reply);
    ASSERT_EQ(*reply, "ok");
  }

  static std::unique_ptr<ServerProcess> server_;
};

}  // namespace brisknot::server::testing
