#pragma once

#include <optional>
#include <string>
#include <string_view>

// Member passwords are kept as five three-digit groups, code + 234 each.
namespace brisknot::club_files {

inline constexpr std::size_t kPasswordLength = 5;
inline constexpr std::size_t kEncodedPasswordLength = 15;

// Exactly five bytes are kept: shorter passwords are padded with blanks,
// longer ones cut.
std::string EncodePassword(std::string_view password);

// The five stored bytes (padding blanks included); nothing when the field is
// not five groups of digits in the range 234 to 489.
std::optional<std::string> DecodePassword(std::string_view digits);

}  // namespace brisknot::club_files
