#include "club_client.h"
#include "server_process.h"

#include <gtest/gtest.h>

namespace brisknot::server::testing {
namespace {

// Killed without warning right after its answers, the server comes back
// with everything it said "ok" to.
TEST(CrashTest, NothingAnsweredIsLostWhenKilled) {
  // Twenty chat lines from one address: more than the flood cap lets through.
  ServerProcess server("chat_lines_per_minute = 0");
  ASSERT_TRUE(server.Start());
  {
    const ClubClient client(server.http_port());
    ASSERT_EQ(client.Post("/account", DirectBody({{"nick", "Kim"}, {"pw", "secret"}, {"city", "Seoul"},
                                                  {"country1", "South_Korea"}, {"country2", "2-040"}, {"sex", "W"},
                                                  {"email", "k@m"}, {"dater", "1.1.2024"}, {"R01", "xxx"},
                                                  {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"},
                                                  {"R06", "0"}})),
              "ok");
    for (int i = 1; i <= 20; ++i) {
      ASSERT_EQ(ReadNumber(client.Post("/games", DirectBody({{"gid", "100"}, {"nick", "Kim"}, {"city", "Seoul"},
                                                             {"country", "2-040"}, {"score", "0"}, {"R7", "W"},
                                                             {"R8", "5.7f"}, {"R9", "#"}, {"R10", "m*"}}))
                               .value_or("")),
                i);
    }
  }
  server.Kill();
  ASSERT_TRUE(server.Start());
  const ClubClient client(server.http_port());
  EXPECT_EQ(ReadRecord(client.Post("/account", ListBody({{"nick", "Kim"}, {"pw", "secret"}, {"label0", "0"}}))
                           .value_or(""))[0],
            "Seoul");
  EXPECT_EQ(ReadList(client.Post("/games", ListBody({{"gid", "100"}})).value_or(""))[0][2], "20");
}

}  // namespace
}  // namespace brisknot::server::testing
