#include "media/radio/station_list.h"

#include <gtest/gtest.h>

namespace brisknot::radio {
namespace {

constexpr std::string_view kList =
    "# RUS#CMT0001#A commented station#Russian Federation#http://c/#L\r\n"
    "RUS#ABC1234#Radio One#Russian Federation#http://one.example/stream#RRADIO_LOGO_ONE#extra\r\n"
    "UK0#XYZ0001#Radio Two#United Kingdom#http://two.example/#RRADIO_LOGO_TWO\n"
    "RUS#ABC1235#Radio Three#Russian Federation#http://three.example/#RRADIO_LOGO_THREE\n";

TEST(StationList, ACountrysStationsByNameAndIdentifier) {
  const std::vector<ListedStation> russian = StationsOfCountry(kList, "RUS");
  ASSERT_EQ(russian.size(), 2u);  // never the comment, although it starts with a "#" and the code
  EXPECT_EQ(russian[0].id, "ABC1234");
  EXPECT_EQ(russian[0].name, "Radio One");
  EXPECT_EQ(russian[1].name, "Radio Three");
  EXPECT_EQ(StationsOfCountry(kList, "UK0").size(), 1u);
  EXPECT_TRUE(StationsOfCountry(kList, "USA").empty());
}

TEST(StationList, AStationsDetailsFromItsLine) {
  const auto one = FindStation(kList, "ABC1234");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->name, "Radio One");
  EXPECT_EQ(one->country, "Russian Federation");
  EXPECT_EQ(one->address, "http://one.example/stream");
  EXPECT_EQ(one->logo, "RRADIO_LOGO_ONE");
  EXPECT_FALSE(FindStation(kList, "CMT0001"));
  EXPECT_FALSE(FindStation(kList, "GONE000"));
}

TEST(StationList, NamesAreWindows1251AndShortLinesHaveEmptyFields) {
  const std::string list = "RUS#CYR0001#\xD0\xE0\xE4\xE8\xEE\n"  // "Радио" in Windows-1251
                           "RUS\n";
  const std::vector<ListedStation> stations = StationsOfCountry(list, "RUS");
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_EQ(stations[0].name, QString::fromUtf8("Радио"));
  EXPECT_EQ(stations[1].name, "");
  EXPECT_EQ(FindStation(list, "CYR0001")->address, "");
}

}  // namespace
}  // namespace brisknot::radio
