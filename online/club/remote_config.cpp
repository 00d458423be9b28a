#include "online/club/remote_config.h"

#include "online/club/cipher_keys.h"

namespace brisknot::club {
namespace {

// The text after "key=" up to the next "#" or the end; empty when absent.
std::string ValueOf(std::string_view page, std::string_view key) {
  const std::string marker = std::string(key) + "=";
  const std::size_t at = page.find(marker);
  if (at == std::string_view::npos) return {};
  const std::size_t start = at + marker.size();
  const std::size_t end = std::min(page.find('#', start), page.size());
  return std::string(page.substr(start, end - start));
}

bool Contains(std::string_view page, std::string_view key) { return page.find(key) != std::string_view::npos; }

void Replace(std::string& address, const std::string& stored, online::CipherKey key) {
  if (stored.empty()) return;
  const auto plain = online::DecipherText(stored, key);
  if (plain && !plain->empty()) address = *plain;
}

}  // namespace

RemoteConfig ReadRemoteConfig(const std::optional<std::string>& page) {
  RemoteConfig config;
  if (!page) return config;
  config.chat_available = !Contains(*page, "CTGamesPause");
  if (Contains(*page, "WTGamesPause")) {
    config.top_ten_available = false;
  } else if (Contains(*page, "WTGamesPatt")) {
    config.games = ValueOf(*page, "WTGamesPatt");
  }
  config.statistics = ValueOf(*page, "StatPath");
  config.account = ValueOf(*page, "AccPath");
  return config;
}

void ApplyRemoteConfig(const RemoteConfig& config, ClubAddresses& addresses) {
  Replace(addresses.games, config.games, kConfigKey);
  Replace(addresses.statistics, config.statistics, kConfigKey);
  Replace(addresses.account, config.account, kAccountKey);
}

}  // namespace brisknot::club
