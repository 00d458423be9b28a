#include "club_files/rating/club_rating.h"

#include <algorithm>
#include <cmath>

namespace brisknot::club_files {
namespace {

double Limited(double rating) {
  if (std::isnan(rating)) return 0.0;
  return std::clamp(rating, -kHighestClubRating, kHighestClubRating);
}

}  // namespace

double NextClubRating(int gamesBefore, double ratingBefore, int matchDifference, int gamesNow) {
  if (gamesNow < 1) return Limited(ratingBefore);
  const double mean = (gamesBefore * ratingBefore + matchDifference / 10.0) / gamesNow;
  // nearbyint follows the default rounding mode: halves go to the even neighbour.
  return Limited(std::nearbyint(mean * 1'000'000.0) / 1'000'000.0);
}

}  // namespace brisknot::club_files
