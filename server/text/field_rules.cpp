#include "server/text/field_rules.h"

namespace brisknot::server {
namespace {

constexpr unsigned char kCyrillicYo = 0xA8;       // Ё
constexpr unsigned char kCyrillicSmallYo = 0xB8;  // ё
constexpr unsigned char kFirstCyrillic = 0xC0;    // А; the code page runs to я at 0xFF

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllFieldCharacters(std::string_view text, bool allow_cyrillic) {
  for (char c : text) {
    if (!IsFieldCharacter(c) || (!allow_cyrillic && IsCyrillicLetter(c))) return false;
  }
  return true;
}

// A single character is never a name, a city or a password.
bool LengthWithin(std::string_view text, std::size_t min, std::size_t max) {
  return text.size() >= min && text.size() <= max;
}

}  // namespace

bool IsCyrillicLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= kFirstCyrillic || byte == kCyrillicYo || byte == kCyrillicSmallYo;
}

bool IsFieldCharacter(char c) {
  static constexpr std::string_view kPunctuation = "!(),-.@_";
  return IsLatinLetter(c) || IsDigit(c) || IsCyrillicLetter(c) || kPunctuation.find(c) != std::string_view::npos;
}

bool IsAccountNick(std::string_view text) { return LengthWithin(text, 2, 12) && AllFieldCharacters(text, false); }
bool IsPassportName(std::string_view text) { return LengthWithin(text, 2, 12) && AllFieldCharacters(text, true); }
bool IsPassword(std::string_view text) { return LengthWithin(text, 4, 12) && AllFieldCharacters(text, false); }
bool IsCity(std::string_view text) { return LengthWithin(text, 2, 15) && AllFieldCharacters(text, true); }

bool IsEmail(std::string_view text) {
  if (!LengthWithin(text, 2, 30) || !AllFieldCharacters(text, false)) return false;
  const std::size_t at = text.find('@');
  return at != std::string_view::npos && at >= 1 && at + 1 < text.size();
}

bool IsCountryCode(std::string_view text) {
  return text.size() == 5 && text[0] >= '1' && text[0] <= '6' && text[1] == '-' && IsDigit(text[2]) &&
         IsDigit(text[3]) && IsDigit(text[4]);
}

bool IsCountryShortName(std::string_view text) { return IsPlainText(text, 20); }

bool IsSex(std::string_view text) { return text == "M" || text == "W"; }

bool IsPlainText(std::string_view text, std::size_t limit) {
  return text.size() <= limit && AllFieldCharacters(text, true);
}

std::string ToToken(std::string_view text, std::size_t limit) {
  std::string token;
  for (char c : text) {
    if (token.size() == limit) break;
    if (c == ' ') {
      token += '_';
    } else if (c != '$' && c != '*' && c != '~' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      token += c;
    }
  }
  return token;
}

std::string ToProfileText(std::string_view text, std::size_t limit) {
  std::string clean;
  for (char c : text) {
    if (clean.size() == limit) break;
    if (c != '$' && c != '~' && static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  }
  return clean;
}

}  // namespace brisknot::server
