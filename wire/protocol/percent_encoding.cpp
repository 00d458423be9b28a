/*
 * Converts bytes to and from percent-encoded text. Decoding accepts either hex case and passes
 * through anything that is not a complete escape.
 */
#include "wire/protocol/percent_encoding.h"

#include <cctype>

namespace brisknot::protocol {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string PercentEncode(std::string_view bytes) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size());
  for (const unsigned char c : bytes) {
    // c is an unsigned char, so passing bytes above 0x7F to isalnum stays defined.
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') {
      text += static_cast<char>(c);
    } else {
      text += '%';
      // For example, a space (0x20) becomes "%20".
      text += kHex[c >> 4];
      text += kHex[c & 15];
    }
  }
  return text;
}

std::string PercentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // i + 2 < size requires both hex digits to be present, so a "%4" at the end stays as it is.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        // For example, "%e9" and "%E9" both give the byte 0xE9.
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    bytes += text[i];
  }
  return bytes;
}

}  // namespace brisknot::protocol
