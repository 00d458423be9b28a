#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brisknot::server {

// Where each service answers on the HTTP port.
namespace paths {
inline constexpr const char* kAccount = "/account";
inline constexpr const char* kGames = "/games";
inline constexpr const char* kStatistics = "/statistics";
inline constexpr const char* kTournament = "/tournament";
inline constexpr const char* kConfigPage = "/config.html";
inline constexpr const char* kNewsPage = "/news.html";
inline constexpr const char* kPhotos = "/photos/";
}  // namespace paths

inline constexpr int kTables = 10;

// One configuration file of "key = value" lines; every key has a default,
// so a missing file starts a working club on this machine.
struct ServerConfig {
  std::filesystem::path data_dir;
  std::string bind_address = "127.0.0.1";
  std::string http_bind_address;  // "": bind_address
  int http_port = 8090;    // 0: any free port
  int relay_port = 25670;  // table 1; tables 2..10 follow. 0: any free block
  std::string public_host = "127.0.0.1";
  int public_http_port = 0;  // 0: the HTTP port itself
  std::uint16_t config_key = 0x3A5C;
  std::uint16_t account_key = 0x51E7;
  std::string operator_nick = "Operator";
  bool tournament_open = true;
  std::string welcome_text = "Welcome to the tournament";
  int news_number = 1;
  std::string news_text = "The club is open.";
  bool pause_top_ten = false;
  bool pause_chat = false;
  int chat_lines_per_minute = 10;  // from one address; 0: no cap
  int seat_connect_timeout_ms = 60000;
  int rated_match_min_ms = 2000;  // the quickest real rated match, from its charge to its settlement
  int rated_cycles_per_day = 5;   // rated cycles one account may complete per day (UTC)
  int http_threads = 4;                       // threads working on requests
  int http_request_deadline_ms = 5000;        // headers and body, and the keep-alive idle time
  int http_reply_deadline_ms = 60000;         // writing one reply
  int http_connections_per_address = 64;      // 0: no cap
  std::string trusted_proxy;                  // "": none; its X-Real-IP names the player
  bool proxy_protocol = false;                // the trusted proxy names the player in a PROXY header instead
  bool full_sync = false;
  std::string storage = "sqlite";  // or a PostgreSQL connection string shared by several instances
  bool relay = true;               // exactly one instance of a shared database runs the relay
  std::string help_text = "Help pages will appear here.";
  std::string payment_text = "Payments are not taken by this club.";

  const std::string& HttpBindAddress() const { return http_bind_address.empty() ? bind_address : http_bind_address; }
  std::filesystem::path DatabaseFile() const { return data_dir / "club.db"; }
  std::filesystem::path PhotoDir() const { return data_dir / "photos"; }
  std::filesystem::path DownloadDir() const { return data_dir / "downloads"; }
  std::filesystem::path MusicDir() const { return data_dir / "musik"; }
};

// $XDG_DATA_HOME/brisknot-server, or ~/.local/share/brisknot-server.
std::filesystem::path DefaultDataDir();

// The defaults overlaid with the file's values; an error text for an
// unknown key or a bad value (with its line number).
struct LoadedConfig {
  std::optional<ServerConfig> config;
  std::string error;
};
LoadedConfig ParseConfig(const std::string& text);
LoadedConfig LoadConfigFile(const std::filesystem::path& file);

// "account=http://host:port/account" and the rest, as --print-urls shows them.
std::vector<std::string> ServiceUrls(const ServerConfig& config, int http_port, int relay_port);

}  // namespace brisknot::server
