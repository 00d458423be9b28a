#pragma once

#include <optional>
#include <string_view>

namespace brisknot::protocol {

// A strict decimal integer within [min, max]: an optional "-" and digits,
// nothing else, no blanks.
std::optional<long long> ParseInteger(std::string_view text, long long min, long long max);

}  // namespace brisknot::protocol
