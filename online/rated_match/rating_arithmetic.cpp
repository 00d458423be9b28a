#include "online/rated_match/rating_arithmetic.h"

#include <cmath>
#include <cstdio>

namespace brisknot::rated {

double DifferenceSum(int matches, double rating) {
  return matches * (rating - matches / static_cast<double>(kCycleMatches));
}

double RatingOf(double differenceSum, int matches) {
  return differenceSum / matches + matches / static_cast<double>(kCycleMatches);
}

double ChargedRating(int matches, double rating) {
  return RatingOf(DifferenceSum(matches, rating) - kAdvanceCharge, matches + 1);
}

double SettledRating(int matches, double rating, int difference) {
  return RatingOf(DifferenceSum(matches, rating) + kAdvanceCharge + difference, matches);
}

int CycleReward(long long place) {
  if (place == 1) return 25;
  return place >= 2 && place <= 10 ? 10 : 0;
}

std::string RatingText(double rating) {
  // Rounded first, so that -0.0001 reads "0,000" rather than "-0,000".
  const double rounded = std::round(rating * 1000.0) / 1000.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", rounded == 0.0 ? 0.0 : rounded);
  std::string shown(text);
  for (char& c : shown) {
    if (c == '.') c = ',';
  }
  return shown;
}

}  // namespace brisknot::rated
