/*
 * A fixture for tournament tests that all share one server started once per suite, where a seat
 * that is booked but never connected is freed after 300 ms. Its helpers book a seat through
 * /tournament for gid 90, read a seat record back, read a player's standing, and SitDown creates
 * two accounts, books seats 1 and 2 at one table and connects both relay players. Every helper
 * needs server_ to be running already.
 */
#pragma once

#include <string>
#include <vector>

#include "club_fixture.h"
#include "relay_player.h"

namespace brisknot::server::testing {

// A club whose tournament seats are booked and played over the real relay.
class TourTest : public ClubTest {
 protected:
  static void SetUpTestSuite() {
    // Seats booked but never connected are freed after 300 ms here.
    server_ = std::make_unique<ServerProcess>("seat_connect_timeout_ms = 300");
    ASSERT_TRUE(server_->Start());
  }

  // `can` is sent as given (1 unless a test asks otherwise); the other fields carry the seat
  // number as a suffix.
  std::string TakeSeat(const std::string& nick, int table, int seat, int can = 1) {
    const std::string s = std::to_string(seat);
    return Client()
        .Post("/tournament", DirectBody({{"clienton" + s, "0"}, {"gid", "90"}, {"num", std::to_string(table)},
                                         {"can", std::to_string(can)}, {"nick" + s, nick}, {"pw" + s, "secret"},
                                         {"score" + s, "0"},
                                         {"kon" + s, "0"}, {"rating" + s, "0"}, {"country" + s, "Russia"},
                                         {"city" + s, "Moscow"}, {"sex" + s, "M"}, {"ip" + s, "127.0.0.1"}}))
        .value_or("<failed>");
  }

  // When the request gets no reply, ReadRecord is given an empty string.
  std::vector<std::string> Seat(int table, int seat) {
    return ReadRecord(Client()
                          .Post("/tournament", ListBody({{"readclient" + std::to_string(seat), "0"}, {"gid", "90"},
                                                         {"num", std::to_string(table)}}))
                          .value_or(""));
  }

  // The score and the number of games.
  std::vector<std::string> Standing(const std::string& nick) {
    return ReadRecord(Client().Post("/tournament", DirectBody({{"readrating90", "0"}, {"nick", nick}})).value_or(""));
  }

  // Two booked and connected seats at `table`.
  void SitDown(int table, const std::string& first, const std::string& second, RelayPlayer& one, RelayPlayer& two) {
    CreateAccount(first, "secret");
    CreateAccount(second, "secret");
    // A failed ASSERT here ends only this helper; the calling test goes on running.
    ASSERT_EQ(TakeSeat(first, table, 1), "ok");
    ASSERT_EQ(TakeSeat(second, table, 2), "ok");
    // The players connect only after both seats are booked, and must do so before the 300 ms limit
    // frees those seats.
    ASSERT_TRUE(one.Connect(server_->relay_port()));
    ASSERT_TRUE(two.Connect(server_->relay_port()));
  }
};

}  // namespace brisknot::server::testing
