#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/club/club_addresses.h"

// The club's configuration page: replacement service addresses (enciphered)
// and the pause flags of the world top ten and the chat. Fetched once at
// start and kept for the whole run.
namespace brisknot::club {

struct RemoteConfig {
  // Enciphered replacements; empty keeps the address there is.
  std::string games;
  std::string statistics;
  std::string account;
  bool top_ten_available = true;
  bool chat_available = true;
};

// The page's text (UTF-8); nothing when it could not be fetched, which keeps
// every address and both services available.
RemoteConfig ReadRemoteConfig(const std::optional<std::string>& page);

// The replacements deciphered into `addresses` (games and statistics with
// the configuration key, the account with the account key); one that does
// not decipher keeps its address.
void ApplyRemoteConfig(const RemoteConfig& config, ClubAddresses& addresses);

}  // namespace brisknot::club
