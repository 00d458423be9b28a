#pragma once

#include <string>

#include "online/club/club_link.h"
#include "settings/store/settings_store.h"

namespace brisknot::statistics {

// The Passport name still says nothing of the player.
bool NeedsNickForLike(const settings::Settings& settings);

// "I like this game!" from the Passport name; on the club's "ok" the
// like-sent flag is set. False when the club did not take it.
bool SendTheLike(club::ClubLink& link, settings::SettingsStore& store);

}  // namespace brisknot::statistics
