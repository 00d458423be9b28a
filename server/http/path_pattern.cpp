/*
 * Matches a request path against a route pattern by walking both one "/"-separated segment at a
 * time. SplitFirst cuts the leading segment off each side. MatchSegment compares one pair and
 * appends any "*" capture. Match stops at the first mismatch, or early at a final "**".
 */
#include "server/http/path_pattern.h"

#include <algorithm>

namespace brisknot::server {
namespace {

constexpr std::string_view kRest = "**";

// The text up to the next "/" (or the end), and what follows that "/".
std::pair<std::string_view, std::optional<std::string_view>> SplitFirst(std::string_view text) {
  // An absent tail differs from an empty one: "help" gives {"help", none}, while "help/" gives
  // {"help", ""}.
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return {text, std::nullopt};
  return {text.substr(0, slash), text.substr(slash + 1)};
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One segment against one segment of the pattern; a "*" adds its capture.
bool MatchSegment(std::string_view pattern, std::string_view segment, std::vector<std::string>& captures) {
  // Only the first "*" or "#" is a wildcard; anything after it in the segment is compared as
  // literal suffix text, e.g. "*.jpg" has prefix "" and suffix ".jpg".
  const auto wild = pattern.find_first_of("*#");
  if (wild == std::string_view::npos) return pattern == segment;
  const std::string_view prefix = pattern.substr(0, wild);
  const std::string_view suffix = pattern.substr(wild + 1);
  // The size check keeps prefix and suffix from overlapping: "ab*ba" against "aba" starts with
  // "ab" and ends with "ba" but is refused, since 3 < 4.
  if (segment.size() < prefix.size() + suffix.size() || !segment.starts_with(prefix) || !segment.ends_with(suffix)) {
    return false;
  }
  const std::string_view middle = segment.substr(prefix.size(), segment.size() - prefix.size() - suffix.size());
  // "#" captures nothing and accepts an empty run too, so "pay#" matches "pay" as well as
  // "pay100".
  if (pattern[wild] == '#') return AllDigits(middle);
  if (middle.empty()) return false;
  captures.emplace_back(middle);
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> PathPattern::Match(std::string_view path) const {
  // The whole path is capture 0, so the first "*" capture is at index 1.
  std::vector<std::string> captures{std::string(path)};
  std::optional<std::string_view> pattern = pattern_;
  std::optional<std::string_view> rest = path;
  while (pattern) {
    const auto [wanted, pattern_after] = SplitFirst(*pattern);
    if (wanted == kRest && !pattern_after) {
      captures.emplace_back(rest.value_or(std::string_view()));
      return captures;
    }
    if (!rest) return std::nullopt;
    const auto [segment, rest_after] = SplitFirst(*rest);
    if (!MatchSegment(wanted, segment, captures)) return std::nullopt;
    pattern = pattern_after;
    rest = rest_after;
  }
  if (rest) return std::nullopt;
  return captures;
}

}  // namespace brisknot::server
