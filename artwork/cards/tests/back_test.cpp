/*
 * Checks PaintBack for the generator's own back designs. Repeated painting must give identical
 * images, with transparent corners and an opaque middle. The built-in back must keep that shape at
 * all three card sizes.
 */
#include <gtest/gtest.h>

#include "artwork/cards/back_catalog.h"
#include "artwork/cards/back_painter.h"
#include "artwork/cards/card_sizes.h"

namespace brisknot::cards_art {
namespace {

TEST(BackPainterTest, EveryOwnDesignIsDeterministicWithClearCorners) {
  for (int set = 0; set <= 12; ++set) {
    for (const BackDesign& design : BackSetDesigns(set)) {
      // Designs with a deck key are drawn from an SVG deck, not by PaintBack, so they are skipped.
      if (!design.deckKey.empty()) continue;
      const QImage back = PaintBack(design.look, kSmallCard);
      ASSERT_EQ(back.size(), kSmallCard);
      EXPECT_EQ(back, PaintBack(design.look, kSmallCard)) << set;
      // (0,0) and (68,93) are opposite corners of the 69 x 94 card, outside the rounded outline;
      // (34,47) is its centre.
      EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0) << set;
      EXPECT_EQ(qAlpha(back.pixel(68, 93)), 0) << set;
      EXPECT_EQ(qAlpha(back.pixel(34, 47)), 255) << set;
    }
  }
}

TEST(BackPainterTest, BuiltInBacksInAllThreeShapes) {
  for (const QSize size : {kSmallCard, kBigCard, kNarrowCard}) {
    const QImage back = PaintBack(BackSetDesigns(0).front().look, size);
    ASSERT_EQ(back.size(), size);
    // Bottom-left corner pixel and the middle of the second row.
    EXPECT_EQ(qAlpha(back.pixel(0, size.height() - 1)), 0);
    EXPECT_EQ(qAlpha(back.pixel(size.width() / 2, 1)), 255);
  }
}

}  // namespace
}  // namespace brisknot::cards_art
