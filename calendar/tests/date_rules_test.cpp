#include <gtest/gtest.h>

#include <string>

#include "calendar/civil_date.h"
#include "calendar/date_code.h"
#include "calendar/easter.h"
#include "calendar/zodiac.h"

namespace brisknot::calendar {
namespace {

struct EasterCase {
  const char* church;
  CivilDate (*easter)(int);
  CivilDate date;
};

class EasterDates : public testing::TestWithParam<EasterCase> {};

TEST_P(EasterDates, FallOnTheKnownSunday) {
  const EasterCase& c = GetParam();
  EXPECT_EQ(c.easter(c.date.year), c.date);
  EXPECT_EQ(Weekday(c.date), 1);
}

INSTANTIATE_TEST_SUITE_P(Churches, EasterDates,
                         testing::Values(EasterCase{"Orthodox", OrthodoxEaster, {2010, 4, 4}},
                                         EasterCase{"Orthodox", OrthodoxEaster, {2023, 4, 16}},
                                         EasterCase{"Orthodox", OrthodoxEaster, {2024, 5, 5}},
                                         EasterCase{"Orthodox", OrthodoxEaster, {2021, 5, 2}},
                                         EasterCase{"Western", WesternEaster, {2024, 3, 31}},
                                         EasterCase{"Western", WesternEaster, {2025, 4, 20}},
                                         EasterCase{"Western", WesternEaster, {2019, 4, 21}},
                                         EasterCase{"Western", WesternEaster, {2038, 4, 25}}),
                         [](const auto& info) {
                           return std::string(info.param.church) + std::to_string(info.param.date.year);
                         });

struct CodeCase {
  const char* name;
  const char* code;
  CivilDate date;
  bool falls;
};

class DateCodes : public testing::TestWithParam<CodeCase> {};

TEST_P(DateCodes, NameTheirDay) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(FallsOn(c.code, c.date), c.falls) << c.code;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DateCodes,
    testing::Values(CodeCase{"FixedDay", "14.02.0000", {2023, 2, 14}, true},
                    CodeCase{"FixedDayOtherDay", "14.02.0000", {2023, 2, 15}, false},
                    CodeCase{"Anniversary", "09.05.1945", {2024, 5, 9}, true},
                    CodeCase{"ThanksgivingFourthThursday", "****4.5.11", {2024, 11, 28}, true},
                    CodeCase{"ThanksgivingNotThirdThursday", "****4.5.11", {2024, 11, 21}, false},
                    CodeCase{"KingDayThirdMonday", "****3.2.01", {2024, 1, 15}, true},
                    CodeCase{"KingDayWrongMonth", "****3.2.01", {2024, 7, 15}, false},
                    CodeCase{"OrthodoxEaster", "pasha.p000", {2024, 5, 5}, true},
                    CodeCase{"PalmSunday", "pasha.p-07", {2024, 4, 28}, true},
                    // The Ascension is a Thursday and Trinity Sunday a Sunday.
                    CodeCase{"AscensionThursday", "pasha.p+39", {2024, 6, 13}, true},
                    CodeCase{"TrinitySunday", "pasha.p+49", {2024, 6, 23}, true},
                    CodeCase{"AscensionAcrossMonths", "pasha.p+39", {2023, 5, 25}, true},
                    CodeCase{"WesternEaster", "pasha.k000", {2025, 4, 20}, true},
                    CodeCase{"WesternEasterNotOrthodox", "pasha.k000", {2024, 5, 5}, false},
                    CodeCase{"WesternOffset", "pasha.k+01", {2024, 4, 1}, true},
                    CodeCase{"Malformed", "14.xx.0000", {2023, 2, 14}, false},
                    CodeCase{"TooShort", "14.02.000", {2023, 2, 14}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DateCodes, AnniversaryYearOnlyForDatedEvents) {
  EXPECT_EQ(EventYear("09.05.1945"), 1945);
  EXPECT_EQ(EventYear("28.07.0988"), 988);
  EXPECT_EQ(EventYear("01.01.0000"), std::nullopt);
  EXPECT_EQ(EventYear("****4.5.11"), std::nullopt);
  EXPECT_EQ(EventYear("pasha.p+39"), std::nullopt);
}

TEST(CivilDates, CountDaysAcrossMonthsAndLeapYears) {
  EXPECT_EQ(AddDays({2024, 2, 28}, 1), (CivilDate{2024, 2, 29}));
  EXPECT_EQ(AddDays({2023, 2, 28}, 1), (CivilDate{2023, 3, 1}));
  EXPECT_EQ(AddDays({2024, 12, 31}, 1), (CivilDate{2025, 1, 1}));
  EXPECT_EQ(AddDays({2024, 3, 1}, -1), (CivilDate{2024, 2, 29}));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(Weekday({2024, 11, 28}), 5);  // a Thursday
  EXPECT_EQ(Weekday({2026, 12, 13}), 1);  // a Sunday
}

struct SignCase {
  CivilDate date;
  int sign;
};

TEST(Zodiac, SignsChangeOnTheirFirstDays) {
  const SignCase cases[] = {{{2024, 3, 20}, 12}, {{2024, 3, 21}, 1},  {{2024, 4, 20}, 1},  {{2024, 4, 21}, 2},
                            {{2024, 6, 21}, 3},  {{2024, 6, 22}, 4},  {{2024, 8, 23}, 5},  {{2024, 8, 24}, 6},
                            {{2024, 11, 22}, 8}, {{2024, 11, 23}, 9}, {{2024, 12, 21}, 9}, {{2024, 12, 22}, 10},
                            {{2024, 1, 20}, 10}, {{2024, 1, 21}, 11}, {{2024, 2, 21}, 12}};
  for (const SignCase& c : cases) {
    EXPECT_EQ(ZodiacSign(c.date), c.sign) << c.date.day << "." << c.date.month;
  }
}

TEST(Zodiac, EasternYearAnimals) {
  EXPECT_EQ(EasternAnimal(2020), 0);  // rat
  EXPECT_EQ(EasternAnimal(2024), 4);  // dragon
  EXPECT_EQ(EasternAnimal(2016), 8);  // monkey
  EXPECT_EQ(EasternAnimal(2031), 11); // pig
}

}  // namespace
}  // namespace brisknot::calendar
