#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisknot::server {

// A route's path pattern, matched segment by segment in one pass: no
// backtracking, no recursion, so any path costs time in proportion to its
// length and no stack. Between the "/"s a segment of the pattern is literal
// text, or holds one wildcard: "*" for one or more characters (captured),
// "#" for any run of digits. A last segment "**" takes the rest of the path,
// whatever it is, and also matches when the path ends before it ("/help/**"
// matches "/help").
class PathPattern {
 public:
  explicit PathPattern(std::string pattern) : pattern_(std::move(pattern)) {}

  // The whole path, then what each "*" took and, for "**", the rest after
  // its "/"; nothing when the path does not match.
  std::optional<std::vector<std::string>> Match(std::string_view path) const;

 private:
  std::string pattern_;
};

}  // namespace brisknot::server
