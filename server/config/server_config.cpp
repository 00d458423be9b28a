/*
 * Parses the server's "key = value" configuration text. Each line is trimmed, and blank or '#'
 * lines are skipped. The key is looked up in a static table of setters built from pointers to
 * members: Text copies the value, Number parses a range-checked integer, Key a 0 to 65535 value,
 * and Flag accepts only yes or no. The first bad line ends parsing with a message naming its line
 * and returns no config. Fields not named keep ServerConfig's defaults, with data_dir taken from
 * DefaultDataDir. LoadConfigFile reads at most 1 MiB before parsing, and ServiceUrls formats the
 * addresses handed to clients.
 */
#include "server/config/server_config.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "wire/protocol/integer_text.h"
#include "platform/atomic_file.h"

namespace brisknot::server {
namespace {

std::string Trim(std::string text) {
  // Spaces, tabs and carriage returns are stripped, so files with CRLF line ends parse too; a line
  // of only these becomes empty.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  // For "  a = b \r", first is 2 and last is 6, giving "a = b".
  return text.substr(first, last - first + 1);
}

using Setter = std::function<bool(ServerConfig&, const std::string&)>;

Setter Text(std::string ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    // Any text is accepted here, the empty string included.
    c.*field = v;
    return true;
  };
}
Setter Number(int ServerConfig::*field, long long min, long long max) {
  return [=](ServerConfig& c, const std::string& v) {
    const auto n = protocol::ParseInteger(v, min, max);
    // On a bad or out-of-range value the field stays as it was, and the false return makes
    // ParseConfig stop with "bad value".
    if (n) c.*field = static_cast<int>(*n);
    return n.has_value();
  };
}
Setter Key(std::uint16_t ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    const auto n = protocol::ParseInteger(v, 0, 65535);
    if (n) c.*field = static_cast<std::uint16_t>(*n);
    return n.has_value();
  };
}
Setter Flag(bool ServerConfig::*field) {
  return [field](ServerConfig& c, const std::string& v) {
    // The match is exact and case-sensitive: "Yes" or "true" is refused.
    if (v != "yes" && v != "no") return false;
    c.*field = v == "yes";
    return true;
  };
}

const std::map<std::string, Setter>& Setters() {
  // A function-local static is built once, on first use, and its initialization is thread-safe in
  // C++11 and later. The relay_port bound keeps relay_port plus kTables within 65535.
  static const std::map<std::string, Setter> setters = {
      {"data_dir",
       [](ServerConfig& c, const std::string& v) {
         c.data_dir = v;
         // An empty value is assigned but still refused, and ParseConfig then discards the whole
         // config.
         return !v.empty();
       }},
      {"bind_address", Text(&ServerConfig::bind_address)},
      {"http_bind_address", Text(&ServerConfig::http_bind_address)},
      {"http_port", Number(&ServerConfig::http_port, 0, 65535)},
      {"relay_port", Number(&ServerConfig::relay_port, 0, 65535 - kTables)},
      {"public_host", Text(&ServerConfig::public_host)},
      {"public_http_port", Number(&ServerConfig::public_http_port, 0, 65535)},
      {"config_key", Key(&ServerConfig::config_key)},
      {"account_key", Key(&ServerConfig::account_key)},
      {"operator_nick", Text(&ServerConfig::operator_nick)},
      {"tournament_open", Flag(&ServerConfig::tournament_open)},
      {"welcome_text", Text(&ServerConfig::welcome_text)},
      {"news_number", Number(&ServerConfig::news_number, 0, 99999)},
      {"news_text", Text(&ServerConfig::news_text)},
      {"pause_top_ten", Flag(&ServerConfig::pause_top_ten)},
      {"pause_chat", Flag(&ServerConfig::pause_chat)},
      {"chat_lines_per_minute", Number(&ServerConfig::chat_lines_per_minute, 0, 1000000)},
      {"seat_connect_timeout_ms", Number(&ServerConfig::seat_connect_timeout_ms, 1, 3600000)},
      {"rated_match_min_ms", Number(&ServerConfig::rated_match_min_ms, 0, 3600000)},
      {"rated_cycles_per_day", Number(&ServerConfig::rated_cycles_per_day, 1, 1000)},
      {"http_threads", Number(&ServerConfig::http_threads, 1, 1024)},
      {"http_request_deadline_ms", Number(&ServerConfig::http_request_deadline_ms, 100, 3600000)},
      {"http_reply_deadline_ms", Number(&ServerConfig::http_reply_deadline_ms, 100, 3600000)},
      {"http_connections_per_address", Number(&ServerConfig::http_connections_per_address, 0, 1000000)},
      {"trusted_proxy", Text(&ServerConfig::trusted_proxy)},
      {"proxy_protocol", Flag(&ServerConfig::proxy_protocol)},
      {"full_sync", Flag(&ServerConfig::full_sync)},
      {"storage", Text(&ServerConfig::storage)},
      {"relay", Flag(&ServerConfig::relay)},
      {"help_text", Text(&ServerConfig::help_text)},
      {"payment_text", Text(&ServerConfig::payment_text)},
  };
  return setters;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // XDG_DATA_HOME wins when set and non-empty. Otherwise the folder goes under HOME/.local/share,
  // or under the current directory when HOME is unset or empty.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brisknot-server";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local/share/brisknot-server";
}

LoadedConfig ParseConfig(const std::string& text) {
  ServerConfig config;
  config.data_dir = DefaultDataDir();
  std::istringstream lines(text);
  std::string line;
  // Every line counts, blank and '#' ones included, so the numbers in messages match the file's
  // own lines.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // The split is at the first '=', so a value may hold more: "welcome_text = a=b" sets "a=b".
    const auto equals = line.find('=');
    const std::string where = "line " + std::to_string(number) + ": ";
    if (equals == std::string::npos) return {std::nullopt, where + "expected key = value"};
    const std::string key = Trim(line.substr(0, equals));
    const auto setter = Setters().find(key);
    if (setter == Setters().end()) return {std::nullopt, where + "unknown key " + key};
    // A key given twice keeps its last value.
    if (!setter->second(config, Trim(line.substr(equals + 1)))) return {std::nullopt, where + "bad value for " + key};
  }
  return {config, {}};
}

LoadedConfig LoadConfigFile(const std::filesystem::path& file) {
  constexpr std::uintmax_t kMaxConfigBytes = 1u << 20;  // a few dozen lines in practice
  const platform::FileRead read = platform::ReadRegularFile(file, kMaxConfigBytes);
  if (!read.bytes) return {std::nullopt, read.problem};
  return ParseConfig(*read.bytes);
}

std::vector<std::string> ServiceUrls(const ServerConfig& config, int http_port, int relay_port) {
  // A public_http_port of 0 means clients are given the port actually bound.
  const int port = config.public_http_port ? config.public_http_port : http_port;
  const std::string base = "http://" + config.public_host + ":" + std::to_string(port);
  // The relay entry alone has no scheme, only the host and relay port.
  return {
      "account=" + base + paths::kAccount,       "games=" + base + paths::kGames,
      "statistics=" + base + paths::kStatistics, "tournament=" + base + paths::kTournament,
      "config=" + base + paths::kConfigPage,     "news=" + base + paths::kNewsPage,
      "photos=" + base + paths::kPhotos,         "relay=" + config.public_host + ":" + std::to_string(relay_port),
  };
}

}  // namespace brisknot::server
