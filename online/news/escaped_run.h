#pragma once

#include <optional>
#include <string>
#include <string_view>

// Characters Windows-1251 cannot hold (Chinese, Japanese, Korean, accented
// Latin, emoji) cross the chat as an escaped run: the marker "Ъ" and the
// run's UTF-16 code units written with the 62 Latin letters and digits, each
// group of four units as 11 symbols and a last group of one to three units
// as 3, 6 or 9. Only field characters, so the club takes it in a name, and a
// reader that knows nothing of it shows it as plain text.
namespace brisknot::news {

inline constexpr char kRunMarker = static_cast<char>(0xDA);  // Ъ in Windows-1251

// A Latin letter or digit: what a run is written with.
bool IsRunSymbol(char c);

// How many symbols `units` code units take.
std::size_t RunSymbols(std::size_t units);

std::string EncodeRun(std::u16string_view units);

// The code units of a run's symbols; nothing when they cannot be one.
std::optional<std::u16string> DecodeRun(std::string_view symbols);

}  // namespace brisknot::news
