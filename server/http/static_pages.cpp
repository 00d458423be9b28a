#include "server/http/static_pages.h"

#include <httplib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "online/cipher/text_cipher.h"
#include "platform/atomic_file.h"
#include "server/http/jpeg_check.h"
#include "server/text/field_rules.h"

namespace brisknot::server {
namespace {

constexpr std::uintmax_t kMaxPhotoBytes = 1 << 20;
constexpr std::uintmax_t kMaxServedFileBytes = 256u << 20;
constexpr const char* kHtml = "text/html; charset=utf-8";

std::string UrlValue(const ServerConfig& config, int http_port, std::string_view key) {
  for (const std::string& line : ServiceUrls(config, http_port, config.relay_port)) {
    if (line.starts_with(key) && line[key.size()] == '=') return line.substr(key.size() + 1);
  }
  return {};
}

// Served names are plain: letters, digits, ".", "_", "-", "~", never
// starting with a dot, so no request can climb out of its folder.
bool IsServableName(std::string_view name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || c == '~';
  });
}

std::string SimplePage(const std::string& title, const std::string& text) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" +
         title + "</h1><p>" + text + "</p></body></html>\n";
}

// A regular file of at most `limit` bytes inside `folder`.
std::optional<std::string> ReadServedFile(const std::filesystem::path& folder, const std::string& name,
                                          std::uintmax_t limit) {
  if (!IsServableName(name)) return std::nullopt;
  const auto path = folder / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > limit) {
    return std::nullopt;
  }
  return platform::ReadWholeFile(path);
}

void ServeFile(const httplib::Request& request, httplib::Response& response, const std::filesystem::path& folder,
               const char* content_type) {
  const auto bytes = ReadServedFile(folder, request.matches[1], kMaxServedFileBytes);
  if (!bytes) {
    response.status = 404;
    return;
  }
  // Content-Length and range requests come with the body.
  response.set_content(*bytes, content_type);
}

void ServePhoto(const httplib::Request& request, httplib::Response& response, const ServerConfig& config) {
  const std::string nick = request.matches[1];
  const auto bytes = IsAccountNick(nick) ? ReadServedFile(config.PhotoDir(), nick + ".jpg", kMaxPhotoBytes)
                                         : std::nullopt;
  if (!bytes || !DecodesAsJpeg(*bytes)) {
    response.status = 404;
    return;
  }
  response.set_content(*bytes, "image/jpeg");
}

}  // namespace

std::string ConfigPageText(const ServerConfig& config, int http_port) {
  std::string text = "WTGamesPatt=" + online::EncipherText(UrlValue(config, http_port, "games"), config.config_key) +
                     "#StatPath=" + online::EncipherText(UrlValue(config, http_port, "statistics"), config.config_key) +
                     "#AccPath=" + online::EncipherText(UrlValue(config, http_port, "account"), config.account_key) +
                     "#";
  if (config.pause_top_ten) text += "WTGamesPause#";
  if (config.pause_chat) text += "CTGamesPause#";
  return text + "\n";
}

std::string NewsPageText(const ServerConfig& config) {
  char marker[16];
  std::snprintf(marker, sizeof marker, "QelNews%05d", config.news_number);
  return SimplePage("Club news", config.news_text + "</p><p class=\"marker\">" + marker);
}

std::string PlaylistText(const ServerConfig& config) {
  std::vector<std::string> lines;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(config.MusicDir(), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(".mp3") && IsServableName(name)) lines.push_back(name);
  }
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void AddStaticRoutes(httplib::Server& server, const ServerConfig& config, int http_port) {
  server.Get(paths::kConfigPage, [&config, http_port](const httplib::Request&, httplib::Response& response) {
    response.set_content(ConfigPageText(config, http_port), "text/plain; charset=utf-8");
  });
  server.Get(paths::kNewsPage, [&config](const httplib::Request&, httplib::Response& response) {
    response.set_content(NewsPageText(config), kHtml);
  });
  server.Get("/get_ip.php", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.remote_addr, "text/plain; charset=utf-8");
  });
  server.Get(R"(/photos/([^/]+)\.jpg)", [&config](const httplib::Request& request, httplib::Response& response) {
    ServePhoto(request, response, config);
  });
  server.Get(R"(/downloads/progr/cards/([^/]+))",
             [&config](const httplib::Request& request, httplib::Response& response) {
               ServeFile(request, response, config.DownloadDir(), "application/octet-stream");
             });
  server.Get("/musik/_playlist.html", [&config](const httplib::Request&, httplib::Response& response) {
    response.set_content(PlaylistText(config), kHtml);
  });
  server.Get(R"(/musik/([^/]+))", [&config](const httplib::Request& request, httplib::Response& response) {
    ServeFile(request, response, config.MusicDir(), "audio/mpeg");
  });
  server.Get(R"(/help(/.*)?)", [&config](const httplib::Request&, httplib::Response& response) {
    response.set_content(SimplePage("Help", config.help_text), kHtml);
  });
  server.Get(R"(/pay(/.*|\d*))", [&config](const httplib::Request&, httplib::Response& response) {
    response.set_content(SimplePage("Qels", config.payment_text), kHtml);
  });
}

}  // namespace brisknot::server
