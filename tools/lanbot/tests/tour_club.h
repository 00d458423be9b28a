#pragma once

#include <memory>
#include <string>

#include "online/club/club_link.h"
#include "online/club/tests/club_server_process.h"
#include "tools/lanbot/tour_bot.h"

namespace brisknot::lanbot::testing {

// The real club server on loopback, with members to seat at its tables.
class TourClub {
 public:
  TourClub();
  bool Started() const { return started_; }
  std::string BaseUrl() const;
  // Where the club says the table's relay listens.
  int RelayPort(int table);

  // A new member; the nick is made unique with a running number.
  std::string NewMember(const std::string& stem);
  // A new member of exactly that nick; empty when the club refused it.
  std::string NewMemberNamed(const std::string& nick);
  long long TourScore(const std::string& nick);

  // A bot for `nick` at that table and seat, playing fast.
  std::unique_ptr<TourBot> Bot(const std::string& nick, int table, int seat, int matches = 1);

  static constexpr const char* kPassword = "secret7";

 private:
  club::testing::ClubServerProcess server_;
  bool started_ = false;
  std::unique_ptr<club::ClubLink> link_;
  int members_ = 0;
};

}  // namespace brisknot::lanbot::testing
