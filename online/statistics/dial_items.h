#pragma once

#include <string>
#include <vector>

#include "online/club/club_link.h"
#include "online/club/records.h"

// The statistics dial of the large menus: one item a minute, chosen by the
// minute of the clock, read from the club when it is shown.
namespace brisknot::statistics {

enum class DialMode {
  kDynamicIq = 1,
  kGamesWithPc = 2,
  kBestWindows = 3,
  kBestAndroid = 4,
  kBestAccount = 5,
  kBalance = 6,
  kMembers = 7,
};

// (minute mod 7) + 1; the balance needs a logged-in player, else the
// member count shows.
DialMode DialModeAt(int minute, bool logged_in);

// Who the dial reads for: the logged-in member, if any.
struct DialAccount {
  bool logged_in = false;
  std::string nick, password;  // Windows-1251
};

// What the dial shows of its item.
struct DialReading {
  bool ok = false;            // the request was answered
  std::string value = "00";   // digits and "-"; seven or more draw nothing
  std::string suffix;         // "K", "M" or "G" for the games with the PC
  bool empty_list = false;    // a top ten without a first record
  club::TQelRecord best;      // the first record of a top ten
};

// round(100 x lost / (won + lost)), 0 when nothing was played.
long long DynamicIq(long long won, long long lost);
// n below 1000 as it is, else truncated thousands, millions or billions.
DialReading ShortenedCount(long long n);

DialReading ReadDialItem(club::ClubLink& link, DialMode mode, const DialAccount& account);

// The x positions of the value's characters by its length; empty from seven
// characters on.
std::vector<int> DigitPositions(std::size_t length);

}  // namespace brisknot::statistics
