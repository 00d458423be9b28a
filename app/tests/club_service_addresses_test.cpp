#include "app/club_service_addresses.h"

#include <gtest/gtest.h>

#include "online/club/cipher_keys.h"

namespace brisknot::app {
namespace {

std::string Plain(const std::string& stored) { return online::DecipherText(stored, club::kConfigKey).value_or("?"); }

TEST(ClubServiceAddressesTest, TheSettingsKeepTheClubsTopTenAndStatisticsEnciphered) {
  const club::ClubAddresses builtIn = club::BuiltInAddresses();
  const club::ClubAddresses named = *club::AddressesOf("http://10.0.0.7:9000");
  for (const club::ClubAddresses& club : {builtIn, named}) {
    const settings::ServiceAddresses stored = StoredServiceAddresses(club);
    EXPECT_NE(stored.worldTopTen, club.games) << "never in clear";
    EXPECT_EQ(Plain(stored.worldTopTen), club.games);
    EXPECT_EQ(Plain(stored.statistics), club.statistics);
  }
  EXPECT_NE(StoredServiceAddresses(builtIn).worldTopTen, StoredServiceAddresses(named).worldTopTen);
}

}  // namespace
}  // namespace brisknot::app
