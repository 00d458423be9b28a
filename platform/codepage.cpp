#include "codepage.h"

#include <algorithm>
#include <array>

namespace brisknot::platform {
namespace {

// Characters of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are А to я in order.
constexpr std::array<char16_t, 64> kBytes80ToBF = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char16_t kCyrillicCapitalA = 0x0410;
constexpr unsigned kFirstLetterByte = 0xC0;

char32_t CharacterOfByte(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= kFirstLetterByte) return kCyrillicCapitalA + (byte - kFirstLetterByte);
  return kBytes80ToBF[byte - 0x80];
}

std::optional<unsigned char> ByteOfCharacter(char32_t character) {
  if (character < 0x80) return static_cast<unsigned char>(character);
  if (character >= kCyrillicCapitalA && character < kCyrillicCapitalA + 64) {
    return static_cast<unsigned char>(kFirstLetterByte + (character - kCyrillicCapitalA));
  }
  const auto found = std::find(kBytes80ToBF.begin(), kBytes80ToBF.end(), character);
  if (found == kBytes80ToBF.end()) return std::nullopt;
  return static_cast<unsigned char>(0x80 + (found - kBytes80ToBF.begin()));
}

// Every character of the code page lies below U+10000, so three bytes suffice.
void AppendUtf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

// Decodes the character at `at` and moves past it; nothing for a malformed,
// overlong or surrogate sequence.
std::optional<char32_t> NextUtf8Character(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  char32_t character = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    character = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    character = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    character = lead & 0x07;
    smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < length) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < smallest || character > 0x10FFFF || surrogate) return std::nullopt;
  at += length;
  return character;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (const char byte : cp1251) AppendUtf8(out, CharacterOfByte(static_cast<unsigned char>(byte)));
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const std::optional<char32_t> character = NextUtf8Character(utf8, at);
    if (!character) return std::nullopt;
    const std::optional<unsigned char> byte = ByteOfCharacter(*character);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
  }
  return out;
}

bool IsRepresentableInCp1251(std::string_view utf8) { return Utf8ToCp1251(utf8).has_value(); }

}  // namespace brisknot::platform
