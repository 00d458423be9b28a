/*
 * Table tests for the button geometry helpers. They cover which picture set and cap width a
 * control height picks, which heights count as standard, where the glyph and caption go, and the
 * classic focus outline and new-look focus dots. Each expected value is traced from the height,
 * with halves rounded to even.
 */
#include "ui/button/button_geometry.h"

#include <gtest/gtest.h>

namespace brisknot::button {
namespace {

TEST(ButtonGeometry, PictureSetAndCapWidthFollowTheHeight) {
  struct Case {
    int height;
    THeightSB set;
    int capWidth;
  };
  // Cap width is the set's cap width (8, 13 or 17) scaled by height / set height and rounded.
  // Heights up to 30 use D30, 31 to 45 use D45, and 46 upward use D60.
  const Case cases[] = {
      {30, THeightSB::D30, 8},  {45, THeightSB::D45, 13}, {60, THeightSB::D60, 17},
      {20, THeightSB::D30, 5},  // 8 * 20 / 30 = 5.33
      {31, THeightSB::D45, 9},  // 13 * 31 / 45 = 8.96
      {40, THeightSB::D45, 12}, // 13 * 40 / 45 = 11.56
      {46, THeightSB::D60, 13}, // 17 * 46 / 60 = 13.03
      {90, THeightSB::D60, 26}, // 17 * 90 / 60 = 25.5: halves go to the even neighbour
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PictureSetFor(c.height), c.set) << c.height;
    EXPECT_EQ(CapWidth(c.height), c.capWidth) << c.height;
  }
  // Pictures are one line shorter than their set's control height: D45 art is 44 high.
  EXPECT_EQ(PictureHeight(THeightSB::D45), 44);
  EXPECT_EQ(PictureCapWidth(THeightSB::D60), 17);
}

TEST(ButtonGeometry, OnlyThirtyFortyFiveAndSixtyAreStandard) {
  EXPECT_EQ(StandardHeightOf(30), THeightSB::D30);
  EXPECT_EQ(StandardHeightOf(45), THeightSB::D45);
  EXPECT_EQ(StandardHeightOf(60), THeightSB::D60);
  // Heights one away from 30, 45 or 60 are not standard, so they take the scaled path.
  for (int h : {29, 31, 40, 44, 46, 59, 61}) EXPECT_FALSE(StandardHeightOf(h).has_value()) << h;
}

TEST(ButtonGeometry, GlyphSitsAfterTheCapAndIsCentredVertically) {
  // Standard heights use fixed insets 15, 18, 20; the vertical offset (h - gh - 1) / 2 rounds halves to even.
  EXPECT_EQ(GlyphPosition({100, 30}, {16, 16}, GlyphLayout::Left), QPoint(15, 6));   // 6.5 -> 6
  EXPECT_EQ(GlyphPosition({100, 45}, {16, 16}, GlyphLayout::Left), QPoint(18, 14));
  // Right layout: x = 100 - inset 20 - glyph 20 = 60.
  EXPECT_EQ(GlyphPosition({100, 60}, {20, 20}, GlyphLayout::Right), QPoint(60, 20));  // 19.5 -> 20
  // Other heights: 1.6 cap widths, here round(1.6 * 12) = 19.
  EXPECT_EQ(GlyphPosition({100, 40}, {16, 16}, GlyphLayout::Left), QPoint(19, 12));   // 11.5 -> 12
  // Right layout: 100 - 19 - 16 = 65.
  EXPECT_EQ(GlyphPosition({100, 40}, {16, 16}, GlyphLayout::Right), QPoint(65, 12));
  // Bottom layout centres the glyph across: (100 - 16) / 2 = 42.
  EXPECT_EQ(GlyphPosition({100, 40}, {16, 16}, GlyphLayout::Bottom), QPoint(42, 12));
}

TEST(ButtonGeometry, MarginCaptionStartsAfterTheGlyph) {
  const QRect item(0, 0, 120, 30);
  // At standard height 30 the caption starts 25 past the glyph width. At 60, with no glyph, it
  // starts at 30.
  EXPECT_EQ(MarginCaptionRect(item, 30, 16, GlyphLayout::Left).left(), 16 + 25);
  EXPECT_EQ(MarginCaptionRect(QRect(0, 0, 120, 60), 60, 0, GlyphLayout::Left).left(), 30);
  // Height 40: glyph + cap width 12 + 10.
  EXPECT_EQ(MarginCaptionRect(QRect(0, 0, 120, 40), 40, 16, GlyphLayout::Right).right(), 119 - 38);
  EXPECT_EQ(MarginCaptionRect(QRect(0, 0, 120, 40), 40, 16, GlyphLayout::Right).left(), 0);
}

TEST(ButtonGeometry, ClassicFocusOutlineAtStandardHeights) {
  const FocusOutline at45 = ClassicFocusOutline({100, 45}, false);
  // QRect's right and bottom are inclusive, so 82 x 35 from (9, 5) reaches (90, 39).
  EXPECT_EQ(at45.rect, QRect(9, 5, 82, 35));  // (9, 5) to (91, 40)
  EXPECT_EQ(at45.cornerSize, 9);
  const FocusOutline pressed30 = ClassicFocusOutline({100, 30}, true);
  // Pressing moves the outline's origin by one pixel right and down.
  EXPECT_EQ(pressed30.rect, QRect(8, 5, 86, 22));  // (1 + 7, 1 + 4) to (100 + 1 - 7, 30 + 1 - 4)
  EXPECT_EQ(pressed30.cornerSize, 7);
}

TEST(ButtonGeometry, ClassicFocusOutlineAtOtherHeights) {
  struct Case {
    int height, corner, insetX;
  };
  // corner b by height, inset round(0.8 q)
  const Case cases[] = {{20, 3, 4}, {25, 4, 6}, {40, 5, 10}, {70, 6, 16}};
  for (const Case& c : cases) {
    const FocusOutline outline = ClassicFocusOutline({120, c.height}, false);
    EXPECT_EQ(outline.cornerSize, 2 * c.corner) << c.height;
    EXPECT_EQ(outline.rect, QRect(c.insetX, c.corner, 120 - 2 * c.insetX, c.height - 2 * c.corner)) << c.height;
  }
}

TEST(ButtonGeometry, NewLookFocusDots) {
  const FocusDots at30 = NewLookFocusDots({100, 30}, false);
  // The dots are vertically centred: (30 - 4) / 2 = 13.
  EXPECT_EQ(at30.left, QRect(10, 13, 4, 4));
  EXPECT_EQ(at30.right, QRect(86, 13, 4, 4));  // ends at 100 - 10
  const FocusDots pressed50 = NewLookFocusDots({100, 50}, true);  // d 6, q 14
  // Pressed: (50 - 6) / 2 + 1 = 23, and both dots sit one pixel further right.
  EXPECT_EQ(pressed50.left, QRect(15, 23, 6, 6));
  EXPECT_EQ(pressed50.right, QRect(81, 23, 6, 6));
  // Dot size grows with height: 3 at 20, 4 at 30, 6 at 50, 7 at 80.
  EXPECT_EQ(NewLookFocusDots({100, 20}, false).left.width(), 3);
  EXPECT_EQ(NewLookFocusDots({100, 80}, false).left.width(), 7);
}

}  // namespace
}  // namespace brisknot::button
