#pragma once

#include <string_view>

namespace brisknot::net {

// How far some bytes (perhaps only the first of a message) agree with a
// message layout.
enum class Match { Whole, Prefix, No };

// In a layout '9' stands for any digit and '?' for any byte; every other
// character must arrive as it stands.
constexpr Match MatchPattern(std::string_view pattern, std::string_view text) {
  const std::size_t checked = pattern.size() < text.size() ? pattern.size() : text.size();
  for (std::size_t i = 0; i < checked; ++i) {
    const char p = pattern[i];
    const char c = text[i];
    const bool fits = p == '?' || (p == '9' ? c >= '0' && c <= '9' : p == c);
    if (!fits) return Match::No;
  }
  return text.size() >= pattern.size() ? Match::Whole : Match::Prefix;
}

}  // namespace brisknot::net
