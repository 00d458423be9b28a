#pragma once

#include <optional>

#include "server/storage/records.h"

namespace brisknot::server {

// A player's standing as a game ends: the stored one, or a newcomer's from
// zero, with the identity he sat down with.
inline TourPlayer StandingWithIdentity(std::optional<TourPlayer> stored, const TourPlayer& identity) {
  TourPlayer player = stored.value_or(TourPlayer{identity.nick, "", "", "", 0, 0, 0});
  player.country = identity.country;
  player.city = identity.city;
  player.sex = identity.sex;
  return player;
}

}  // namespace brisknot::server
