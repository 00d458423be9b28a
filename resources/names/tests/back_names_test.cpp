/*
 * Checks back picture names against a table in which each row gives a back set, a back number and
 * a picture size with the name expected, and pins which back sets hold ten backs.
 */
#include "resources/names/back_names.h"

#include <gtest/gtest.h>

namespace brisknot::resources {
namespace {

TEST(BackNames, PictureSetCodeAndSize) {
  const struct {
    int backSet, back;
    PictureSize size;
    std::string_view name;
  } cases[] = {
      {0, 1, PictureSize::kSmall, "Ob01Mo"},     {0, 7, PictureSize::kWide, "Ob07SuB"},
      {0, 7, PictureSize::kNarrow, "Ob07SuU"},   {3, 3, PictureSize::kWide, "Ob03WeCarB"},
      {9, 10, PictureSize::kNarrow, "Ob10XXFloU"}, {12, 6, PictureSize::kSmall, "Ob06SuRus"},
      {1, 2, PictureSize::kNarrow, "Ob02TuCl1U"},
  };
  // Streaming the expected name labels the row that failed.
  for (const auto& c : cases) EXPECT_EQ(BackName(c.backSet, c.back, c.size), c.name) << c.name;
}

TEST(BackNames, OnlyTheRandomSetsHaveTenBacks) {
  // Sets 8 to 11 must count 10 backs and every other set up to kLastBackSet 7; the set number
  // labels a failure.
  for (int set = 0; set <= kLastBackSet; ++set) EXPECT_EQ(BackCount(set), set >= 8 && set <= 11 ? 10 : 7) << set;
}

}  // namespace
}  // namespace brisknot::resources
