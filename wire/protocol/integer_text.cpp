/*
 * Parses a strict decimal with std::from_chars, which takes no '+' or blanks. Empty, overflowing,
 * trailing-text or out-of-range input gives nothing.
 */
#include "wire/protocol/integer_text.h"

#include <charconv>

namespace brisknot::protocol {

std::optional<long long> ParseInteger(std::string_view text, long long min, long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace brisknot::protocol
