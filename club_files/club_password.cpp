/*
 * Converts a member password to and from its stored digit form. Each of the five bytes becomes its
 * unsigned value plus 234, written in decimal. This always takes three digits, because 0 to 255
 * maps to 234 to 489; for example, the byte 65 becomes "299".
 */
#include "club_files/club_password.h"

#include "club_files/fixed_fields.h"

namespace brisknot::club_files {
namespace {

constexpr int kCodeOffset = 234;
constexpr std::size_t kGroupWidth = 3;

}  // namespace

std::string EncodePassword(std::string_view password) {
  std::string digits;
  for (const char ch : AlignLeft(password, kPasswordLength)) {
    digits += std::to_string(static_cast<unsigned char>(ch) + kCodeOffset);
  }
  return digits;
}

std::optional<std::string> DecodePassword(std::string_view digits) {
  if (digits.size() != kEncodedPasswordLength) return std::nullopt;
  std::string password;
  for (std::size_t start = 0; start < digits.size(); start += kGroupWidth) {
    const std::string_view group = digits.substr(start, kGroupWidth);
    // This rejects blanks and signs that ReadPaddedInteger would otherwise accept.
    if (group.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const int code = ReadPaddedInteger(group).value_or(-1) - kCodeOffset;
    // A group outside 234 to 489 cannot come from a byte.
    if (code < 0 || code > 255) return std::nullopt;
    password.push_back(static_cast<char>(code));
  }
  return password;
}

}  // namespace brisknot::club_files
