/*
 * Checks background names for chosen styles, colours and sizes, and that each style and colour
 * combination yields its own name at each size.
 */
#include "resources/names/background_names.h"

#include <gtest/gtest.h>

#include <set>

namespace brisknot::resources {
namespace {

// Style 2 with colour 0 takes the short form with no number or colour ("FonG"), while style 1 with
// colour 0 keeps both ("Fon01Gr"); large adds a trailing "B" in either form.
TEST(BackgroundNames, StyleColourAndSizeWithTheGreenFeltBuiltIn) {
  const struct {
    int style, colour;
    bool large;
    std::string_view name;
  } cases[] = {
      {2, 0, false, "FonG"},     {2, 0, true, "FonGB"},     {2, 1, false, "Fon02Re"}, {1, 0, false, "Fon01Gr"},
      {10, 6, true, "Fon10FiB"}, {7, 4, false, "Fon07B1"}, {5, 4, false, "Fon05B1"},
  };
  for (const auto& c : cases) EXPECT_EQ(BackgroundName(c.style, c.colour, c.large), c.name) << c.name;
}

TEST(BackgroundNames, SeventyDistinctNamesPerSize) {
  for (bool large : {false, true}) {
    std::set<std::string> names;
    // The set drops repeats, so two combinations sharing a name show up as fewer than 70 entries.
    for (int style = 1; style <= kLastBackgroundStyle; ++style)
      for (int colour = 0; colour <= kLastBackgroundColour; ++colour)
        names.insert(BackgroundName(style, colour, large));
    EXPECT_EQ(names.size(), 70u);
  }
}

}  // namespace
}  // namespace brisknot::resources
