#pragma once

#include <string>

// The seven texts of the "General score" window, taken during a match.
namespace brisknot::dialogs {

enum class CountedMatch {
  kClub,        // against the computer or over the LAN
  kAccount,     // for the global rating
  kTournament,  // at an online tournament table
};

struct CountInputs {
  CountedMatch kind = CountedMatch::kClub;
  int gamesNow = 1;     // the member's matches, this one counted
  int gamesBefore = 0;  // as the member's club record has them
  double ratingBefore = 0.0;
  int generalBefore = 0;  // the general score before this match
  int difference = 0;     // this match's difference so far
  int accountKonL = 0;    // matches of the current rated cycle
  double accountRating = 0.0;
  int tourScore = 0;
  int tourRating = 0;
};

struct TCount {
  std::string KonAll, KonCur, ScoBeg, ScoCur, ScoAll, ReiBeg, ReiCur;
  bool operator==(const TCount&) const = default;
};

TCount GenCount(const CountInputs& in);

}  // namespace brisknot::dialogs
