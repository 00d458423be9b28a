/*
 * Checks that table backgrounds are reproducible, that the ten designs differ from each other, and
 * that each colour code gives its hue at a depth that keeps white cards visible.
 */
#include <gtest/gtest.h>

#include "artwork/cards/background_designs.h"
#include "artwork/cards/background_generator.h"

namespace brisknot::cards_art {
namespace {

// A tenth of the small 760 x 500 table in each direction.
const QSize kTiny(76, 50);

TEST(BackgroundTest, SameDesignSameBytes) {
  for (int style = 1; style <= 10; ++style) {
    const QImage first = ColourBackground(DrawBackgroundDesign(style, kTiny), 3);
    const QImage second = ColourBackground(DrawBackgroundDesign(style, kTiny), 3);
    EXPECT_EQ(first, second) << style;
  }
}

TEST(BackgroundTest, TheTenDesignsDiffer) {
  // Large enough that the decoration lines are sampled.
  const QSize size(380, 250);
  std::vector<QImage> designs;
  for (int style = 1; style <= 10; ++style) designs.push_back(ColourBackground(DrawBackgroundDesign(style, size), 0));
  // Compares each pair once, 45 pairs for ten designs; the message gives style numbers counted
  // from 1.
  for (size_t a = 0; a < designs.size(); ++a)
    for (size_t b = a + 1; b < designs.size(); ++b) EXPECT_NE(designs[a], designs[b]) << a + 1 << " vs " << b + 1;
}

TEST(BackgroundTest, ColourCodesGiveTheirHue) {
  const ShadeMap felt = DrawBackgroundDesign(2, kTiny);
  // (38, 25) is the centre of kTiny; codes 0, 1 and 5 are green, red and dark blue.
  const QColor green = ColourBackground(felt, 0).pixelColor(38, 25);
  const QColor red = ColourBackground(felt, 1).pixelColor(38, 25);
  const QColor darkBlue = ColourBackground(felt, 5).pixelColor(38, 25);
  EXPECT_GT(green.green(), green.red());
  EXPECT_GT(green.green(), green.blue());
  EXPECT_GT(red.red(), red.green());
  EXPECT_GT(darkBlue.blue(), darkBlue.red());
  // Deep enough that white cards stand out.
  for (int colour = 0; colour < 7; ++colour) EXPECT_LT(TableColour(colour).lightness(), 140) << colour;
}

}  // namespace
}  // namespace brisknot::cards_art
