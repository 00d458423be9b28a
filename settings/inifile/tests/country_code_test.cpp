#include "settings/inifile/country_code.h"

#include <gtest/gtest.h>

namespace brisknot::settings {
namespace {

TEST(CountryCodeTest, AcceptsOnlyCountriesOfTheirContinent) {
  const struct {
    const char* code;
    bool valid;
  } cases[] = {
      {"1-001", true},   {"1-000", true},  {"1-048", true},  {"1-049", false}, {"2-051", true},
      {"2-052", false},  {"3-035", true},  {"3-036", false}, {"4-014", true},  {"4-015", false},
      {"5-023", true},   {"5-024", false}, {"6-054", true},  {"6-055", false}, {"7-001", false},
      {"0-001", false},  {"1x001", false}, {"1-0a1", false}, {"1- 01", false}, {"1-01", false},
      {"1-0010", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidCountryCode(c.code), c.valid) << c.code;
}

}  // namespace
}  // namespace brisknot::settings
