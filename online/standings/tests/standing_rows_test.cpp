#include <gtest/gtest.h>

#include <cmath>

#include "online/standings/standing_rows.h"

namespace brisknot::online {
namespace {

struct RatingCase {
  double rating;
  const char* text;
};

class RatingTextTest : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RatingTextTest, ThreeDecimalsWithAComma) {
  EXPECT_EQ(RatingText(GetParam().rating), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingTextTest,
                         ::testing::Values(RatingCase{12.5, "12,500"}, RatingCase{7, "7,000"},
                                           RatingCase{3.27727, "3,277"}, RatingCase{-3.99545, "-3,995"},
                                           RatingCase{40.05, "40,050"}, RatingCase{-99.95, "-99,950"},
                                           RatingCase{0.0625, "0,062"}, RatingCase{-0.0004, "0,000"},
                                           RatingCase{1234.5, "1234,500"}, RatingCase{-1e15, "-1000000000000000,000"},
                                           RatingCase{std::nan(""), "?"}, RatingCase{1e308, "?"}));

club::TQelRecord Record(int place, const char* nick, const char* country, const char* city, const char* sex, int score) {
  club::TQelRecord record;
  record.Place = place;
  record.Nick = nick;
  record.Country = country;
  record.City = city;
  record.R07 = sex;
  record.Score = score;
  return record;
}

TEST(StandingRowsTest, ResultsKeepPlayersOnlyWithTheirPlaces) {
  club::TopTen records;
  records[0] = Record(1, "Ann", "1-035", "Oslo", "W", 420);
  // "Иван" and "Москва" as the club sends them, in Windows-1251.
  records[1] = Record(2, "\xC8\xE2\xE0\xED", "1-001", "\xCC\xEE\xF1\xEA\xE2\xE0", "M", -15);
  const std::vector<StandingRow> rows = RowsOfResults(records, HomeShown::kCity);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (StandingRow{1, CountryCode{1, 35}, 'W', "Ann", "Oslo", "420"}));
  EXPECT_EQ(rows[1], (StandingRow{2, CountryCode{1, 1}, 'M', QString::fromUtf8("Иван"), QString::fromUtf8("Москва"), "-15"}));
}

TEST(StandingRowsTest, NamedCountriesFollowTheCityAndShowNoFlag) {
  club::TopTen records;
  records[0] = Record(1, "Bob", "Norway", "Oslo", "M", 7);
  const std::vector<StandingRow> rows = RowsOfResults(records, HomeShown::kCityAndCountry);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].home, "Oslo, Norway");
  EXPECT_FALSE(rows[0].country);
}

TEST(StandingRowsTest, RatingListIsNumberedInItsOrder) {
  std::array<club::TQelTop10, 10> list;
  list[0] = {"Ann", "Oslo", "1-035", 'W', 12.5};
  list[1] = {"Bob", "Rome", "1-024", 'M', -3.27727};
  const std::vector<StandingRow> rows = RowsOfRatingList(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (StandingRow{1, CountryCode{1, 35}, 'W', "Ann", "Oslo", "12,500"}));
  EXPECT_EQ(rows[1], (StandingRow{2, CountryCode{1, 24}, 'M', "Bob", "Rome", "-3,277"}));
}

TEST(StandingRowsTest, ClubTopTenLinesSplitIntoNameAndScore) {
  std::array<std::string, 10> lines;
  lines.fill(std::string(20, ' ') + "     0");
  lines[0] = "Ann                    812";
  lines[1] = "\xC8\xE2\xE0\xED                   -40";
  const std::vector<StandingRow> rows = RowsOfClubTopTen(lines);
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], (StandingRow{1, std::nullopt, std::nullopt, "Ann", "", "812"}));
  EXPECT_EQ(rows[1], (StandingRow{2, std::nullopt, std::nullopt, QString::fromUtf8("Иван"), "", "-40"}));
  EXPECT_EQ(rows[9].place, 10);
  EXPECT_EQ(rows[9].value, "0");
}

}  // namespace
}  // namespace brisknot::online
