#pragma once

#include <string>
#include <string_view>

// The chat's transport form. The games service keeps a message and its stamp
// as plain tokens, so everything but the letters, digits and a few marks
// travels as "_"; the reader shows every "_" as a space.
namespace brisknot::news {

// `utf8` as Windows-1251 bytes where every character other than a Latin or
// Cyrillic letter (А-я, Ё, ё), a digit or one of "!(),-.@_" is "_": spaces,
// "&", "=", and whatever the code page cannot hold (CJK, emoji) alike.
std::string TransportForm(std::string_view utf8);

// A transported text (Windows-1251) as shown: UTF-8 with "_" as a space.
std::string ShownForm(std::string_view cp1251);

}  // namespace brisknot::news
