#include "online/news/transport_text.h"

#include <algorithm>
#include <string_view>

#include "platform/codepage.h"

namespace brisknot::news {
namespace {

constexpr std::string_view kMarks = "!(),-.@_";
constexpr char kReplacement = '_';

// The next code point of `text` from `at`, moving `at` past it; an invalid
// sequence gives one byte and no code point.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + extra > text.size()) return 0xFFFD;
  char32_t point = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    point = (point << 6) | (next & 0x3F);
    ++at;
  }
  return point;
}

bool IsLatinOrDigitOrMark(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c < 0x80 && kMarks.find(static_cast<char>(c)) != std::string_view::npos);
}

// The Windows-1251 byte of a Cyrillic letter the form keeps, or 0.
unsigned char CyrillicByte(char32_t c) {
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  if (c == 0x0401) return 0xA8;  // Ё
  if (c == 0x0451) return 0xB8;  // ё
  return 0;
}

}  // namespace

std::string TransportForm(std::string_view utf8) {
  std::string form;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = NextCodePoint(utf8, at);
    if (IsLatinOrDigitOrMark(c)) {
      form += static_cast<char>(c);
    } else if (const unsigned char byte = CyrillicByte(c)) {
      form += static_cast<char>(byte);
    } else {
      form += kReplacement;
    }
  }
  return form;
}

std::string ShownForm(std::string_view cp1251) {
  std::string shown = platform::Cp1251ToUtf8(cp1251);
  std::replace(shown.begin(), shown.end(), kReplacement, ' ');
  return shown;
}

}  // namespace brisknot::news
