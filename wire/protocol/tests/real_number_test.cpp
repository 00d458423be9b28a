/*
 * Checks ReadRealNumber and WriteRealNumber separately, then checks that writing a value and
 * reading it back returns the same double.
 */
#include "wire/protocol/real_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace brisknot::protocol {
namespace {

TEST(RealNumber, ReadsEitherDecimalMark) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Either "." or "," is accepted as the decimal mark, and surrounding blanks are skipped. Empty
  // or blank text reads as zero rather than being refused.
  const std::vector<Case> cases = {
      {"12.75", 12.75},  {"12,75", 12.75},      {"  -3,5 ", -3.5}, {"1520.5", 1520.5},
      {"7", 7.0},        {"", 0.0},             {"   ", 0.0},      {"     2,74", 2.74},
      {"1e5", 1.5},      {"abc", std::nullopt}, {"1,2,3", std::nullopt},
      {"-", std::nullopt}, {"1 2", std::nullopt}, {"-inf", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRealNumber(c.text), c.value) << c.text;
}

TEST(RealNumber, WritesShortestFormWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  // Magnitudes that round below the fifth decimal are written as "0". Large values switch to an
  // uppercase exponent with up to 15 significant digits, as 1.23456789012346E17 shows.
  const std::vector<Case> cases = {
      {1520.25, "1520.25"}, {0.000001, "0"},  {-0.000009, "0"},   {0.00001, "0.00001"},
      {-2.5, "-2.5"},       {100.0, "100"},   {0.1 + 0.2, "0.3"}, {2.74, "2.74"},
      {0.0, "0"},           {1e20, "1E20"},   {123456789012345678.0, "1.23456789012346E17"},
      {999999999999999.0, "999999999999999"}, {-0.0123, "-0.0123"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteRealNumber(c.value), c.text) << c.value;
}

TEST(RealNumber, WrittenNumbersReadBack) {
  // Each listed value must survive the round trip exactly, including 1.5e20 in exponent form.
  for (const double value : {1520.25, -99.99, 0.07, 12345.678, -0.5, 1.5e20}) {
    EXPECT_EQ(ReadRealNumber(WriteRealNumber(value)), value);
  }
}

}  // namespace
}  // namespace brisknot::protocol
