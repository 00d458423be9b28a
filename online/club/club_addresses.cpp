/*
 * Builds the set of service addresses the club code uses. The set comes either from built-in
 * enciphered strings or from a single http(s) base line in the family folder's address file.
 * ChooseClubAddresses prefers the file and falls back to the built-in set. WithStoredServices may
 * then replace the games and statistics addresses with stored enciphered ones that decipher into a
 * usable base.
 */
#include "online/club/club_addresses.h"

#include "online/club/cipher_keys.h"
#include "platform/atomic_file.h"

namespace brisknot::club {
namespace {

constexpr int kFtpPort = 21;
constexpr int kRelayPort = 25670;
constexpr std::string_view kOwnAddressPath = "/get_ip.php";
constexpr std::string_view kPlaylistPath = "/musik/_playlist.html";
constexpr std::string_view kBuiltInHost = "127.0.0.1";
constexpr std::string_view kBuiltInBase = "http://127.0.0.1:8090";

std::string Stored(std::string_view stored, online::CipherKey key) {
  // A string that cannot be deciphered gives an empty address.
  return online::DecipherText(stored, key).value_or("");
}

struct BaseParts {
  std::string base;  // scheme, host and port
  std::string host;
};

std::optional<BaseParts> SplitBase(std::string_view text) {
  const std::size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return std::nullopt;
  const std::string_view scheme = text.substr(0, scheme_end);
  // Only http and https bases are accepted; anything else gives nothing.
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const std::size_t host_start = scheme_end + 3;
  // With no path, the authority runs to the end of the text.
  const std::size_t path_start = std::min(text.find('/', host_start), text.size());
  const std::string_view authority = text.substr(host_start, path_start - host_start);
  const std::string_view host = authority.substr(0, authority.find(':'));
  if (host.empty()) return std::nullopt;
  return BaseParts{std::string(text.substr(0, path_start)), std::string(host)};
}

std::string_view Trimmed(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

ClubAddresses BuiltInAddresses() {
  ClubAddresses a;
  a.games = Stored("Sp8sGbHkVytC27F/bpp2JZWmrdhw7bZn5s2h", kConfigKey);
  a.statistics = Stored("Sp8sGbHkVytC27F/bpp2JZWmrdhw7LocmnEbBVF5GpL", kConfigKey);
  a.config_page = Stored("Sp8sGbHkVytC27F/bpp2JZWmrdhw7L59AmWgHVqGFpTh", kConfigKey);
  a.payment = Stored("Sp8sGbHkVytC27F/bpp2JZWmrdhw7HIDCB", kConfigKey);
  a.account = Stored("5c5BtMA0v3o8lb5c3AfR9PQwsr+VmHySHAdghTO", kAccountKey);
  a.photos = Stored("5c5BtMA0v3o8lb5c3AfR9PQwsr+VmDDSGJpBNwJ", kAccountKey);
  a.ftp_folder = Stored("3UcK8rr4GAl5wBoT2RnUCYn62D/EiiL+JtC", kAccountKey);
  a.ftp_user = Stored("wwO5RH/jHlWg", kAccountKey);
  a.ftp_password = Stored("z8TacoaHzaC", kAccountKey);
  a.tournament = Stored("D8eQ0trRd3RMq3hEiO3Tw6hIAeCS5zm3G1p44qR9F5L", kTournamentKey);
  a.news_page = Stored("k0wnWbwxuppFGTTY8BEz82uA7QREq42Ck9Sxl/hD0B", kNewsKey);
  a.own_address = std::string(kBuiltInBase) + std::string(kOwnAddressPath);
  a.playlist = std::string(kBuiltInBase) + std::string(kPlaylistPath);
  a.relay_host = kBuiltInHost;
  a.relay_port = kRelayPort;
  return a;
}

std::optional<ClubAddresses> AddressesOf(std::string_view base_text) {
  const auto parts = SplitBase(base_text);
  if (!parts) return std::nullopt;
  const std::string& base = parts->base;
  ClubAddresses a;
  a.account = base + "/account";
  a.games = base + "/games";
  a.statistics = base + "/statistics";
  a.tournament = base + "/tournament";
  a.config_page = base + "/config.html";
  a.news_page = base + "/news.html";
  a.photos = base + "/photos/";
  // The FTP folder uses the base's host on the standard FTP port, whatever port the base names.
  a.ftp_folder = "ftp://" + parts->host + ":" + std::to_string(kFtpPort) + "/photos/";
  a.ftp_user = "anonymous";
  a.ftp_password = "brisknot";
  a.payment = base + "/pay";
  a.own_address = base + std::string(kOwnAddressPath);
  a.playlist = base + std::string(kPlaylistPath);
  // The relay uses the base's host on the fixed relay port.
  a.relay_host = parts->host;
  a.relay_port = kRelayPort;
  return a;
}

std::optional<ClubAddresses> ReadClubAddressText(std::string_view text) {
  while (!text.empty()) {
    // Blank and '#' lines are skipped. The first other line decides, and if it is invalid the
    // result is nothing; later lines are never tried.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty() || line.front() == '#') continue;
    return AddressesOf(line);
  }
  return std::nullopt;
}

std::string HttpBase(const ClubAddresses& addresses) {
  // The base is recovered from the playlist address, which both sets build as base plus a fixed
  // path.
  const auto parts = SplitBase(addresses.playlist);
  return parts ? parts->base : std::string();
}

ClubAddresses ChooseClubAddresses(const std::filesystem::path& family_folder) {
  // Read with a 64 KiB limit. A missing file, or one with no valid base line, leads to the
  // built-in addresses.
  const auto text = platform::ReadWholeFile(family_folder / kClubAddressFileName, 64 * 1024);
  if (text) {
    if (auto addresses = ReadClubAddressText(*text)) return *addresses;
  }
  return BuiltInAddresses();
}

ClubAddresses WithStoredServices(ClubAddresses club, std::string_view games, std::string_view statistics) {
  const auto use = [](std::string& service, std::string_view stored) {
    const auto address = online::DecipherText(stored, kConfigKey);
    // A stored address replaces the service only if it deciphers and forms a valid http(s) base;
    // otherwise the club's own address stays.
    if (address && AddressesOf(*address)) service = *address;
  };
  use(club.games, games);
  use(club.statistics, statistics);
  return club;
}

}  // namespace brisknot::club
