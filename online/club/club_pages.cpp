#include "online/club/club_pages.h"

namespace brisknot::club {
namespace {

bool LooksLikeJpeg(const std::string& bytes) {
  return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

}  // namespace

std::optional<std::string> FetchPage(ClubLink& link, const std::string& url, const TransferBounds& bounds) {
  Exchange page = link.Get(url, bounds);
  return page.ok ? std::optional<std::string>(std::move(page.body)) : std::nullopt;
}

std::string FetchOwnAddress(ClubLink& link) { return FetchPage(link, link.addresses().own_address).value_or(""); }

std::optional<std::string> LoadPhoto(ClubLink& link, const std::string& nick) {
  auto bytes = FetchPage(link, link.addresses().photos + nick + ".jpg", kPhotoBounds);
  if (!bytes || !LooksLikeJpeg(*bytes)) return std::nullopt;
  return bytes;
}

}  // namespace brisknot::club
