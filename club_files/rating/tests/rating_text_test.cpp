#include "club_files/rating/rating_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace brisknot::club_files {
namespace {

TEST(RatingText, FormatsTwoDecimalsWithACommaPaddedToTheWidth) {
  struct Case {
    double rating;
    std::size_t width;
    const char* text;
  };
  const std::vector<Case> cases = {
      {2.74, 6, "  2,74"},     {-0.05, 6, " -0,05"},   {12.3456, 6, " 12,35"},
      {0.004, 6, "  0,00"},    {0.0, 6, "  0,00"},     {0.07, 6, "  0,07"},
      {-3.5, 6, " -3,50"},     {99.99, 6, " 99,99"},   {-99.99, 6, "-99,99"},
      {2.74, 10, "      2,74"}, {1234.5, 0, "1234,50"}, {-0.004, 6, "  0,00"},
      {0.125, 0, "0,12"},      {0.375, 0, "0,38"},     {std::nan(""), 6, "  0,00"},
  };
  for (const Case& c : cases) EXPECT_EQ(RatingText(c.rating, c.width), c.text) << c.rating;
}

}  // namespace
}  // namespace brisknot::club_files
