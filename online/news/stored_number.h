#pragma once

#include <limits>
#include <string_view>

#include "wire/protocol/integer_text.h"

namespace brisknot::news {

// A number the family's small state files keep: a decimal, or 0 for
// anything else.
inline long long ParseStoredNumber(std::string_view text) {
  return protocol::ParseInteger(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max())
      .value_or(0);
}

}  // namespace brisknot::news
