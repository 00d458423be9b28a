#pragma once

#include "server/storage/records.h"

namespace brisknot::server {

inline constexpr long long kInitialTourRating = 1500;
// What a player who times out or leaves a started game loses, and the
// opponent wins.
inline constexpr long long kForfeitPoints = 100;

// Each player's score grows by his points, his games by one, and the
// ratings move by the Elo rule with the winner decided by the points.
void SettleTourGame(TourPlayer& first, TourPlayer& second, const TourGame& game);

}  // namespace brisknot::server
