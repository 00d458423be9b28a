/*
 * Pads, cuts and reads the fixed-width text fields of the club file lines.
 */
#include "club_files/fixed_fields.h"

#include <charconv>

namespace brisknot::club_files {

std::string AlignLeft(std::string_view text, std::size_t width) {
  // Cutting first keeps the result exactly `width` long; for example, "abcdef" at width 5 gives
  // "abcde".
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

std::string AlignRight(std::string_view text, std::size_t width, char fill) {
  std::string field(text);
  // A longer text is left whole, so "1234567" at width 6 stays seven characters.
  if (field.size() < width) field.insert(0, width - field.size(), fill);
  return field;
}

std::optional<int> ReadPaddedInteger(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  int value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  // An empty or all-blank field, inner blanks such as "1 2", a "+" sign or a value beyond int
  // range all give nothing.
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace brisknot::club_files
