#include "server/services/tour_rules.h"

#include <cmath>

namespace brisknot::server {
namespace {

constexpr double kEloFactor = 32.0;

long long RatingOf(const TourPlayer& player) { return player.kon == 0 ? kInitialTourRating : player.rating; }

}  // namespace

void SettleTourGame(TourPlayer& first, TourPlayer& second, const TourGame& game) {
  const double first_rating = static_cast<double>(RatingOf(first));
  const double second_rating = static_cast<double>(RatingOf(second));
  const double expected_first = 1.0 / (1.0 + std::pow(10.0, (second_rating - first_rating) / 400.0));
  const double outcome_first = game.points1 > game.points2 ? 1.0 : game.points1 < game.points2 ? 0.0 : 0.5;
  const auto change = std::lround(kEloFactor * (outcome_first - expected_first));
  first.rating = RatingOf(first) + change;
  second.rating = RatingOf(second) - change;
  first.score += game.points1;
  second.score += game.points2;
  ++first.kon;
  ++second.kon;
}

}  // namespace brisknot::server
