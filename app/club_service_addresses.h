#pragma once

#include "online/club/club_addresses.h"
#include "settings/inifile/settings.h"

namespace brisknot::app {

// The world top ten's and the statistics' addresses of `club`, enciphered as
// the settings file keeps them.
settings::ServiceAddresses StoredServiceAddresses(const club::ClubAddresses& club);

}  // namespace brisknot::app
