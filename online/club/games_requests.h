#pragma once

#include <optional>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"

// The games service: the world top ten of a game id, a player's own results,
// writing a result, the number of results.
namespace brisknot::club {

inline constexpr int kGidResults = 810;
inline constexpr int kGidMobileResults = 910;
inline constexpr int kGidAccountResults = 1110;
inline constexpr int kGidChat = 100;

std::optional<long long> ReadGameCount(ClubLink& link, int gid);

struct TopTenRead {
  bool ok = false;  // a reply arrived
  TopTen entries;
};
TopTenRead ReadTopTen(ClubLink& link, int gid);
TopTenRead ReadOwnResults(ClubLink& link, int gid, const std::string& nick, const std::string& city);

struct GameResult {
  int gid = kGidResults;
  std::string nick;
  std::string password;  // for results bound to an account (kGidAccountResults)
  std::string city, country;
  long long score = 0;
  std::string r7, r9, r10;
};
// The result's place in its table.
std::optional<long long> WriteResult(ClubLink& link, const GameResult& result);

}  // namespace brisknot::club
