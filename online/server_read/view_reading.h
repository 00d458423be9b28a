#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "online/club/club_link.h"
#include "online/server_read/top_ten_views.h"
#include "online/standings/standing_rows.h"

namespace brisknot::online {

// The local clubs' top tens as their club files hold them.
class LocalTopTens {
 public:
  virtual ~LocalTopTens() = default;
  // Lines 6 to 15 of the club file of `club` (kLocalComputer or
  // kLocalNetwork), Windows-1251: the name in characters 1 to 20, the score
  // in 21 to 26. Nothing when the file cannot be read.
  virtual std::optional<std::array<std::string, 10>> Lines(TopTenView club) = 0;
};

// A player's name in a results table, Windows-1251.
struct TableName {
  std::string nick, city;
};

// What a view shows; a list that could not be read is nothing ("No Connect").
struct ViewContent {
  std::optional<std::vector<StandingRow>> top;
  // The score views' count of results and the own results of `own`.
  std::optional<long long> games;
  std::optional<std::vector<StandingRow>> own;
};

// The tournament's standings by score ('s'), rating ('r') or games ('k').
inline constexpr char kTourKinds[] = {'s', 'r', 'k'};

// Reads what `view` shows: the local clubs from their files, the others
// from the club. `own` is the name whose results a score view lists;
// without it the view lists none.
ViewContent ReadView(club::ClubLink& link, LocalTopTens& localClubs, TopTenView view, char tourKind,
                     const std::optional<TableName>& own);

}  // namespace brisknot::online
