#include "app/club_service_addresses.h"

#include "online/club/cipher_keys.h"

namespace brisknot::app {

settings::ServiceAddresses StoredServiceAddresses(const club::ClubAddresses& club) {
  return {online::EncipherText(club.games, club::kConfigKey), online::EncipherText(club.statistics, club::kConfigKey)};
}

}  // namespace brisknot::app
