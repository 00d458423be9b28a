#include <gtest/gtest.h>

#include "online/countries/country_flag.h"
#include "online/countries/country_table.h"

namespace brisknot::online {
namespace {

TEST(CountryTableTest, ContinentsHaveTheirRowCounts) {
  const int counts[] = {0, 49, 52, 36, 15, 24, 55, 0};
  for (int continent = 0; continent <= kContinentCount + 1; ++continent) {
    EXPECT_EQ(CountryCount(continent), counts[continent]) << continent;
  }
}

TEST(CountryTableTest, DisplayAndShortNames) {
  struct Case {
    CountryCode code;
    const char* display;
    const char* shortName;
  };
  const Case cases[] = {
      {{1, 0}, "Unknown", "Unknown"},
      {{1, 1}, "Russia", "Russia"},
      {{1, 7}, "Bosnia & Herzegovina", "Bosnia_Herz."},
      {{1, 10}, "Czech Republic", "Czech_Republic"},
      {{1, 40}, "Serbia-Montenegro", "Serbia-Mont."},
      {{1, 48}, "United Kingdom", "United_Kingdom"},
      {{2, 7}, "British Indian Ocean Territory", "B.I.O.T."},
      {{2, 14}, "Hong Kong", "Hong_Kong"},
      {{2, 48}, "United Arab Emirates", "UAE"},
      {{2, 51}, "Yemen", "Yemen"},
      {{3, 2}, "Antigua and Barbuda", "Antigua-Barbuda"},
      {{3, 8}, "British Virgin Islands", "BVI"},
      {{3, 14}, "Dominican Republic", "Dominican_Rep."},
      {{3, 28}, "Saint Kitts and Nevis", "Saint_Kitts_N."},
      {{3, 30}, "Saint Pierre and Miquelon", "Saint_Pierre_M."},
      {{3, 31}, "Saint Vincent and the Grenadines", "S.V._Grenadines"},
      {{3, 32}, "Trinidad and Tobago", "Trinidad_Tobago"},
      {{3, 33}, "Turks and Caicos Islands", "Turks_Caicos_I."},
      {{3, 35}, "Virgin Islands", "Virgin_Islands"},
      {{4, 7}, "Falkland Islands", "Falkland_Isl."},
      {{4, 11}, "South Georgia", "South_Georgia"},
      {{4, 14}, "Venezuela", "Venezuela"},
      {{5, 1}, "American Samoa", "American_Samoa"},
      {{5, 5}, "French Polynesia", "Fr._Polynesia"},
      {{5, 8}, "Marshall Islands", "Marshall_Isl."},
      {{5, 14}, "Northern Mariana Islands", "N._Mariana_Isl."},
      {{5, 16}, "Papua New Guinea", "Papua_New_G."},
      {{5, 17}, "Pitcairn Islands", "Pitcairn_Isl."},
      {{5, 23}, "Wallis and Futuna", "Wallis-Futuna"},
      {{6, 5}, "Burkina Faso", "Burkina_Faso"},
      {{6, 9}, "Central African Republic", "CAR"},
      {{6, 12}, "Congo Republic", ""},
      {{6, 13}, "Congo Democratic Republic", "Congo_DR"},
      {{6, 16}, "Equatorial Guinea", "Eq._Guinea"},
      {{6, 24}, "Ivory Coast (Cote Divoire)", "Cote_Divoire"},
      {{6, 41}, "Sao Tome and Principe", "Sao_Tome_Pr."},
      {{6, 54}, "Zimbabwe", "Zimbabwe"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CountryDisplayName(c.code), c.display) << c.display;
    EXPECT_EQ(CountryShortName(c.code), c.shortName) << c.display;
  }
}

TEST(CountryTableTest, NoShortNameHoldsASpace) {
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    for (int index = 0; index < CountryCount(continent); ++index) {
      const QString shortName = CountryShortName({continent, index});
      EXPECT_FALSE(shortName.contains(' ')) << shortName.toStdString();
      EXPECT_LE(shortName.size(), 15) << shortName.toStdString();
    }
  }
}

TEST(CountryTableTest, CodesReadAndWrite) {
  struct Case {
    const char* text;
    std::optional<CountryCode> code;
  };
  const Case cases[] = {{"1-001", CountryCode{1, 1}}, {"1-048", CountryCode{1, 48}}, {"6-054", CountryCode{6, 54}},
                        {"4-000", CountryCode{4, 0}}, {"1-049", std::nullopt},       {"7-001", std::nullopt},
                        {"0-001", std::nullopt},      {"1-01", std::nullopt},        {"1+001", std::nullopt},
                        {"1-0x1", std::nullopt},      {"", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCountryCode(c.text), c.code) << c.text;
    if (c.code) {
      EXPECT_EQ(CountryCodeText(*c.code), c.text);
    }
  }
}

TEST(CountryFlagTest, EveryCountryHasAFlagAndNeighboursDiffer) {
  const QImage france = CountryFlag({1, 15});
  const QImage germany = CountryFlag({1, 16});
  EXPECT_EQ(france.size(), QSize(20, 14));
  EXPECT_NE(france, germany);
  // France's bands run blue, white, red from the hoist.
  EXPECT_GT(qBlue(france.pixel(3, 7)), 0x80);
  EXPECT_GT(qRed(france.pixel(16, 7)), 0xC0);
  EXPECT_LT(qGreen(france.pixel(16, 7)), 0x60);
  for (int continent = 1; continent <= kContinentCount; ++continent) {
    for (int index = 0; index < CountryCount(continent); ++index) {
      const QImage flag = CountryFlag({continent, index}, QSize(40, 28));
      EXPECT_EQ(qAlpha(flag.pixel(20, 14)), 255) << continent << "." << index;
    }
  }
}

}  // namespace
}  // namespace brisknot::online
