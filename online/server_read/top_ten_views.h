#pragma once

#include <optional>

#include "settings/words/message_id.h"

// The seven views of the world top ten and what each one reads.
namespace brisknot::online {

enum class TopTenView {
  kAccountRating = 1,  // the account service's rating list
  kAccountScore = 2,   // cycles of rated matches (gid 1110)
  kWindowsScore = 3,   // this game's cycles sent with the Passport (gid 810)
  kAndroidScore = 4,   // the mobile edition's cycles (gid 910)
  kTournament = 5,     // the online tournament's standings
  kLocalComputer = 6,  // the club file of games against the computer
  kLocalNetwork = 7,   // the club file of LAN games
};

inline constexpr TopTenView kAllTopTenViews[] = {
    TopTenView::kAccountRating, TopTenView::kAccountScore, TopTenView::kWindowsScore, TopTenView::kAndroidScore,
    TopTenView::kTournament,    TopTenView::kLocalComputer, TopTenView::kLocalNetwork};

words::MessageId TitleOf(TopTenView view);

// The results table of a score view; nothing for the other views.
std::optional<int> GidOf(TopTenView view);

// A results table whose records name their country in words (the mobile
// and account tables) rather than by a country code.
bool NamesCountry(TopTenView view);

}  // namespace brisknot::online
