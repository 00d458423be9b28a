#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Fixed-width text fields of the club file.
namespace brisknot::club_files {

// `text` cut or padded on the right with blanks to exactly `width`.
std::string AlignLeft(std::string_view text, std::size_t width);

// `text` padded on the left with `fill` to at least `width`.
std::string AlignRight(std::string_view text, std::size_t width, char fill = ' ');

// A decimal integer padded with blanks ("    -7"); nothing when unreadable.
std::optional<int> ReadPaddedInteger(std::string_view field);

}  // namespace brisknot::club_files
