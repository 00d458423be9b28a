/*
 * Registers the GET routes that serve fixed or generated content: the enciphered configuration
 * page, the news page, the caller's address, member photos, download and music files, and the help
 * and payment placeholder pages. Files are looked up by the name a route's "*" captured. That name
 * must pass IsServableName before it is joined to a configured folder, and the file is then sent
 * through ServedFile without being loaded. Photos are the exception: they are read whole once to
 * be checked as pictures. The handlers capture the configuration by reference, so it must outlive
 * the router.
 */
#include "server/http/static_pages.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "wire/cipher/text_cipher.h"
#include "server/http/served_file.h"
#include "server/photos/member_photos.h"
#include "server/services/club_news.h"
#include "server/text/field_rules.h"

namespace brisknot::server {
namespace {

// Photos over 1 MiB are answered 404 without being read.
constexpr std::uint64_t kMaxPhotoBytes = 1 << 20;
constexpr const char* kHtml = "text/html; charset=utf-8";

std::string UrlValue(const ServerConfig& config, int http_port, std::string_view key) {
  for (const std::string& line : ServiceUrls(config, http_port, config.relay_port)) {
    // "key=" must start the line, so "games" does not take a line beginning "gamesX="; with no
    // such line the value is empty.
    if (line.starts_with(key) && line[key.size()] == '=') return line.substr(key.size() + 1);
  }
  return {};
}

// Served names are plain: letters, digits, ".", "_", "-", "~", never
// starting with a dot, so no request can climb out of its folder.
bool IsServableName(std::string_view name) {
  // With no "/" allowed and no leading dot, neither ".." nor a hidden file can be named, and names
  // are capped at 100 characters.
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-' || c == '~';
  });
}

// Title and text go into the markup as given; NewsPageText relies on this to close the paragraph
// and add its marker paragraph.
std::string SimplePage(const std::string& title, const std::string& text) {
  return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" +
         title + "</h1><p>" + text + "</p></body></html>\n";
}

HttpReply Content(std::string body, const char* content_type) {
  return HttpReply{200, content_type, std::move(body), {}, {}};
}

// The file sent from disk as the client takes it, ranges included.
HttpReply FileContent(std::shared_ptr<const ServedFile> file, const char* content_type) {
  const std::uint64_t size = file->size();
  // The body text stays empty; the file part spans from byte 0 through the size measured when the
  // file was opened.
  return HttpReply{200, content_type, {}, {}, {std::move(file), 0, size}};
}

std::shared_ptr<const ServedFile> OpenServedFile(const std::filesystem::path& folder, const std::string& name) {
  return IsServableName(name) ? ServedFile::Open(folder / name) : nullptr;
}

HttpReply ServeFile(const HttpRequest& request, const std::filesystem::path& folder, const char* content_type) {
  // The name is what the route's "*" took: "/musik/a.mp3" gives "a.mp3".
  auto file = OpenServedFile(folder, request.matches[1]);
  return file ? FileContent(std::move(file), content_type) : HttpReply::Status(404);
}

// Read whole once to see that it is a picture (photos are small), then sent
// like any file.
HttpReply ServePhoto(const HttpRequest& request, const ServerConfig& config) {
  const std::string& nick = request.matches[1];
  // A nick that fails IsAccountNick is answered 404 without touching the disk.
  auto file = IsAccountNick(nick) ? OpenServedFile(config.PhotoDir(), nick + ".jpg") : nullptr;
  if (!file || file->size() > kMaxPhotoBytes) return HttpReply::Status(404);
  std::string bytes(static_cast<std::size_t>(file->size()), '\0');
  // A short read or a failed picture check is answered 404, the same as a missing photo.
  if (file->ReadAt(0, bytes) != bytes.size() || !IsMemberPhoto(bytes)) return HttpReply::Status(404);
  return FileContent(std::move(file), "image/jpeg");
}

}  // namespace

std::string ConfigPageText(const ServerConfig& config, int http_port) {
  // The games and statistics addresses are enciphered with config_key and the account address with
  // account_key; each field ends in "#".
  std::string text = "WTGamesPatt=" + online::EncipherText(UrlValue(config, http_port, "games"), config.config_key) +
                     "#StatPath=" + online::EncipherText(UrlValue(config, http_port, "statistics"), config.config_key) +
                     "#AccPath=" + online::EncipherText(UrlValue(config, http_port, "account"), config.account_key) +
                     "#";
  // Each pause key adds its own "#": with both set, the text ends
  // "...#WTGamesPause#CTGamesPause#\n".
  if (config.pause_top_ten) text += "WTGamesPause#";
  if (config.pause_chat) text += "CTGamesPause#";
  return text + "\n";
}

std::string NewsPageText(const ServerConfig& config) {
  const ClubNews news = CurrentNews(config);
  char marker[16];
  // %05d pads to five digits: number 42 gives "QelNews00042".
  std::snprintf(marker, sizeof marker, "QelNews%05d", news.number);
  return SimplePage("Club news", news.text + "</p><p class=\"marker\">" + marker);
}

std::string PlaylistText(const ServerConfig& config) {
  std::vector<std::string> lines;
  std::error_code error;
  // The error_code overload makes a music folder that cannot be opened yield an empty list instead
  // of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(config.MusicDir(), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.ends_with(".mp3") && IsServableName(name)) lines.push_back(name);
  }
  // Sorted because directory order is not fixed; every line, the last included, ends in CRLF.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void AddStaticRoutes(HttpRouter& router, const ServerConfig& config, int http_port) {
  router.Get(paths::kConfigPage, [&config, http_port](const HttpRequest&) {
    return Content(ConfigPageText(config, http_port), "text/plain; charset=utf-8");
  });
  router.Get(paths::kNewsPage, [&config](const HttpRequest&) { return Content(NewsPageText(config), kHtml); });
  router.Get("/get_ip.php", [](const HttpRequest& request) {
    return Content(request.peer, "text/plain; charset=utf-8");
  });
  // "*.jpg" captures the nick without its extension, and ServePhoto adds ".jpg" back.
  router.Get("/photos/*.jpg", [&config](const HttpRequest& request) { return ServePhoto(request, config); });
  router.Get("/downloads/progr/cards/*", [&config](const HttpRequest& request) {
    return ServeFile(request, config.DownloadDir(), "application/octet-stream");
  });
  router.Get("/musik/_playlist.html", [&config](const HttpRequest&) { return Content(PlaylistText(config), kHtml); });
  // "*" takes one segment only, so a deeper path such as "/musik/a/b.mp3" matches neither music
  // route.
  router.Get("/musik/*", [&config](const HttpRequest& request) {
    return ServeFile(request, config.MusicDir(), "audio/mpeg");
  });
  // "/help", "/help/" and any deeper path all get the same page.
  router.Get("/help/**", [&config](const HttpRequest&) {
    return Content(SimplePage("Help", config.help_text), kHtml);
  });
  const auto payment = [&config](const HttpRequest&) { return Content(SimplePage("Qels", config.payment_text), kHtml); };
  router.Get("/pay#", payment);  // the game asks for "/pay100"
  router.Get("/pay/**", payment);
}

}  // namespace brisknot::server
