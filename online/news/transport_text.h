#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The chat's transport form. The games service keeps a message and its stamp
// as plain tokens, so everything but the letters, digits and a few marks
// travels as "_"; the reader shows every "_" as a space. What Windows-1251
// cannot hold travels as an escaped run (online/news/escaped_run.h).
namespace brisknot::news {

// What the club keeps of a chat message's fields, in bytes.
inline constexpr std::size_t kNameLimit = 12;
inline constexpr std::size_t kCityLimit = 15;
inline constexpr std::size_t kTextLimit = 80;

// `utf8` as Windows-1251 bytes where a Latin or Cyrillic letter (А-я, Ё, ё),
// a digit and "!(),-.@_" stand as they are, any other character of the code
// page (spaces, "&", "=") and an invalid byte is "_", and the rest goes in
// escaped runs. It ends before the character that would take it past `limit`
// bytes, so the club cuts nothing.
std::string TransportForm(std::string_view utf8, std::size_t limit = std::string::npos);

// A transported text (Windows-1251) as shown: UTF-8 with "_" as a space and
// the escaped runs as the characters they hold.
std::string ShownForm(std::string_view cp1251);

}  // namespace brisknot::news
