#pragma once

#include <memory>
#include <string>

#include "online/club/club_link.h"
#include "online/club/tests/club_server_process.h"

namespace brisknot::online::testing {

// A real club server where every text a hostile member or operator can set
// is markup: the tournament's welcome; the president, whose city and whole
// profile are markup and whose web site is a local file (his nick must be
// one the club answers profile requests for); and a player first in every
// other list, whose nick and city are markup in his results, tournament
// standing, seat at table 2, like and chat line. The server refuses such
// texts in requests, so they go into its storage.
class MarkupClub {
 public:
  MarkupClub();
  bool Started() const { return started_; }
  std::string BaseUrl() const;
  club::ClubAddresses Addresses() const;
  std::unique_ptr<club::ClubLink> Link() const { return std::make_unique<club::ClubLink>(Addresses()); }

  // Windows-1251, as the club keeps them (all ASCII).
  static constexpr const char* kPresident = "Marker";
  static constexpr const char* kNick = "<h1>Nick</h1>";
  static constexpr const char* kCity = "<i>City</i>";
  static constexpr const char* kOpponent = "<b>Two</b>";
  static constexpr const char* kChatLine = "<h1>Hello</h1>";
  // The welcome as the lobby shows it: the club sends its blanks as "_".
  static constexpr const char* kWelcome = "<font color=red>Welcome</font>";
  static constexpr const char* kWebSite = "file:///etc/passwd";
  // The president's profile text of `field` (0 to 13); the web site is field 5.
  static std::string ProfileText(int field);

 private:
  void Plant();

  club::testing::ClubServerProcess server_;
  bool started_ = false;
};

}  // namespace brisknot::online::testing
