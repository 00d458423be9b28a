#include "dialogs/count/score_count.h"

#include <cmath>

#include "club_files/rating/club_rating.h"
#include "club_files/rating/rating_text.h"

namespace brisknot::dialogs {
namespace {

constexpr int kCycleMatches = 20;
constexpr std::size_t kRatingWidth = 6;

std::string MatchInCycle(const CountInputs& in) {
  switch (in.kind) {
    case CountedMatch::kAccount:
      return std::to_string(in.accountKonL + 1);
    case CountedMatch::kTournament:
      return "-";
    case CountedMatch::kClub:
      break;
  }
  const int inCycle = in.gamesNow % kCycleMatches;
  return std::to_string(inCycle == 0 ? kCycleMatches : inCycle);
}

std::string RatingBefore(const CountInputs& in) {
  switch (in.kind) {
    case CountedMatch::kAccount:
      // Whole, halves to even, as the default rounding mode does.
      return std::to_string(std::lrint(in.accountRating));
    case CountedMatch::kTournament:
      return std::to_string(in.tourRating);
    case CountedMatch::kClub:
      break;
  }
  return club_files::RatingText(in.ratingBefore, kRatingWidth);
}

}  // namespace

TCount GenCount(const CountInputs& in) {
  const int scoreBefore = in.kind == CountedMatch::kTournament ? in.tourScore : in.generalBefore;
  TCount count;
  count.KonAll = std::to_string(in.gamesNow);
  count.KonCur = MatchInCycle(in);
  count.ScoBeg = std::to_string(scoreBefore);
  count.ScoCur = std::to_string(in.difference);
  count.ScoAll = std::to_string(scoreBefore + in.difference);
  count.ReiBeg = RatingBefore(in);
  count.ReiCur = in.kind == CountedMatch::kClub
                     ? club_files::RatingText(club_files::NextClubRating(in.gamesBefore, in.ratingBefore, in.difference, in.gamesNow),
                                  kRatingWidth)
                     : "?";
  return count;
}

}  // namespace brisknot::dialogs
