#include "online/club/photo_upload.h"

#include <algorithm>

#include "online/club/service_reply.h"
#include "wire/protocol/reply_forms.h"
#include "wire/protocol/reply_reader.h"
#include "wire/protocol/request_body.h"
#include "platform/atomic_file.h"

namespace brisknot::club {
namespace {

constexpr std::size_t kMaxUploadNameLength = 100;

// The club's names are made of hexadecimal digits and "-": nothing it
// sends can name another folder of its FTP side.
bool IsUploadName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxUploadNameLength && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == '-';
  });
}

std::optional<std::string> OpenUploadName(ClubLink& link, const std::string& nick, const std::string& password) {
  const auto answer = Answer(link.Post(link.addresses().account,
                                       protocol::ListBody({{"nick", nick}, {"pw", password}, {"labelphotoname", "0"}})));
  const auto name = answer ? protocol::RecordText(*answer) : std::nullopt;
  if (!name || !IsUploadName(*name)) return std::nullopt;
  return std::string(*name);
}

}  // namespace

bool UploadPhoto(ClubLink& link, const std::filesystem::path& jpeg_file, const std::string& nick,
                 const std::string& password) {
  const auto bytes = platform::ReadWholeFile(jpeg_file, kMaxPhotoUploadBytes);
  if (!bytes) return false;
  const auto name = OpenUploadName(link, nick, password);
  if (!name || !link.UploadPhotoBytes(*name, *bytes).ok) return false;
  return MarkerAnswer(link.Post(link.addresses().account,
                                protocol::EncodedDirectBody({{"nick", nick}, {"pw", password},
                                                             {"labelphotosave", "0"}, {"name", *name}})),
                      protocol::reply::kOk);
}

}  // namespace brisknot::club
