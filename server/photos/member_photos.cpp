#include "server/photos/member_photos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include <openssl/rand.h>

#include "platform/atomic_file.h"
#include "server/http/jpeg_check.h"

namespace brisknot::server {
namespace {

constexpr std::size_t kSecretBytes = 16;
constexpr std::size_t kMaxTimeDigits = 18;
constexpr std::string_view kPhotoExtension = ".jpg";

std::string Hex(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

bool IsHex(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// An upload name is the owner's nick in hexadecimal, the time the name was
// made and a secret, joined by "-": hexadecimal digits and "-" only, so it
// names no other folder and holds none of the letters the game reads as
// the club's verdict.
struct UploadName {
  std::string owner;  // the nick in hexadecimal
  long long made_ms = 0;
};

std::optional<UploadName> ReadUploadName(std::string_view name) {
  const std::size_t first = name.find('-');
  const std::size_t second = first == std::string_view::npos ? first : name.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view owner = name.substr(0, first), made = name.substr(first + 1, second - first - 1),
                         secret = name.substr(second + 1);
  const bool digits = !made.empty() && made.size() <= kMaxTimeDigits &&
                      std::all_of(made.begin(), made.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!IsHex(owner) || !digits || secret.size() != 2 * kSecretBytes || !IsHex(secret)) return std::nullopt;
  return UploadName{std::string(owner), std::stoll(std::string(made))};
}

bool Expired(const UploadName& upload, long long now_ms) { return now_ms - upload.made_ms > kUploadNameLifetimeMs; }

std::filesystem::path FileOf(const std::filesystem::path& folder, std::string_view name) {
  return folder / (std::string(name) + std::string(kPhotoExtension));
}

// Drops the upload files of `owner` and every expired one.
void DropUploads(const std::filesystem::path& folder, std::string_view owner, long long now_ms) {
  std::vector<std::filesystem::path> dropped;
  std::error_code error;
  for (auto entry = std::filesystem::directory_iterator(folder, error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::string file = entry->path().filename().string();
    if (!file.ends_with(kPhotoExtension)) continue;
    const auto upload = ReadUploadName(std::string_view(file).substr(0, file.size() - kPhotoExtension.size()));
    if (upload && (upload->owner == owner || Expired(*upload, now_ms))) dropped.push_back(entry->path());
  }
  for (const auto& path : dropped) std::filesystem::remove(path, error);
}

}  // namespace

std::optional<std::string> OpenPhotoUpload(const std::filesystem::path& folder, std::string_view nick,
                                           long long now_ms) {
  const std::string owner = Hex(nick);
  DropUploads(folder, owner, now_ms);
  unsigned char secret[kSecretBytes];
  if (RAND_bytes(secret, sizeof secret) != 1) return std::nullopt;
  const std::string name = owner + "-" + std::to_string(now_ms) + "-" +
                           Hex(std::string_view(reinterpret_cast<const char*>(secret), sizeof secret));
  const std::filesystem::path file = FileOf(folder, name);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  // The FTP side writes it as a user of its own; only the club reads it.
  const bool writable = ::fchmod(fd, 0602) == 0;
  ::close(fd);
  std::error_code error;
  if (!writable) std::filesystem::remove(file, error);
  return writable ? std::optional<std::string>(name) : std::nullopt;
}

bool AdoptPhotoUpload(const std::filesystem::path& folder, std::string_view nick, std::string_view name,
                      long long now_ms) {
  const auto upload = ReadUploadName(name);
  if (!upload || upload->owner != Hex(nick)) return false;
  const std::filesystem::path file = FileOf(folder, name);
  // An upload as long as the cap was cut off by the FTP side.
  const auto bytes = Expired(*upload, now_ms) ? std::nullopt : platform::ReadWholeFile(file, kMaxPhotoUploadBytes - 1);
  std::error_code error;
  if (!std::filesystem::remove(file, error)) return false;
  return bytes && IsMemberPhoto(*bytes) && platform::WriteFileAtomically(FileOf(folder, nick), *bytes);
}

bool IsMemberPhoto(std::string_view bytes) { return IsWholeJpeg(bytes, kPhotoWidth, kPhotoHeight); }

}  // namespace brisknot::server
