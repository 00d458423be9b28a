/*
 * Checks ParseInteger against a table of text, inclusive bounds and expected result, where nullopt
 * means the text is refused.
 */
#include "wire/protocol/integer_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace brisknot::protocol {
namespace {

TEST(IntegerText, ReadsOnlyStrictDecimalsWithinTheRange) {
  struct Case {
    const char* text;
    long long min, max;
    std::optional<long long> value;
  };
  constexpr long long kMost = std::numeric_limits<long long>::max();
  // Both bounds are inclusive, so 100 is read when max is 100. Blanks, a plus sign, a doubled
  // minus, hex, fractions and one past the long long maximum are all refused.
  const Case cases[] = {
      {"0", 0, 1, 0},
      {"-42", -100, 100, -42},
      {"100", -100, 100, 100},
      {"101", -100, 100, std::nullopt},  // above the range
      {"-101", -100, 100, std::nullopt},
      {"", 0, 9, std::nullopt},
      {" 5", 0, 9, std::nullopt},  // no blanks
      {"5 ", 0, 9, std::nullopt},
      {"+5", 0, 9, std::nullopt},  // no plus sign
      {"5x", 0, 9, std::nullopt},
      {"0x1", 0, 9, std::nullopt},
      {"1.0", 0, 9, std::nullopt},
      {"--1", -9, 9, std::nullopt},
      {"9223372036854775807", 0, kMost, kMost},
      {"9223372036854775808", 0, kMost, std::nullopt},  // overflows
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger(c.text, c.min, c.max), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace brisknot::protocol
