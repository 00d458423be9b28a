/*
 * Checks the drawn button art. Every look, height set and piece is served under its name at the
 * expected size. Classic pieces take their joining columns from the line colour table. New-look
 * caps meet the middle, and recolouring to DCards changes the red jewel but not the rim.
 */
#include "ui/button/button_art.h"

#include <gtest/gtest.h>

#include "ui/button/button_geometry.h"
#include "ui/button/line_colour_tables.h"
#include "ui/button/recolour.h"

namespace brisknot::button {
namespace {

constexpr THeightSB kSets[] = {THeightSB::D30, THeightSB::D45, THeightSB::D60};

TEST(ButtonArt, ServesEveryPictureNameAtItsSize) {
  const DrawnButtonPictures pictures;
  for (ButtonLook look : {ButtonLook::Classic, ButtonLook::New}) {
    for (THeightSB set : kSets) {
      for (ButtonPiece piece : {ButtonPiece::LeftCap, ButtonPiece::RightCap, ButtonPiece::Middle}) {
        const QString name = ButtonPictureName(look, set, piece);
        // The lookup uses the lowercased name, so the pictures must also be found regardless of
        // case.
        const QImage image = pictures.Picture(name.toLower());
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.height(), PictureHeight(set)) << name.toStdString();
        if (piece != ButtonPiece::Middle) {
          EXPECT_EQ(image.width(), PictureCapWidth(set)) << name.toStdString();
        }
      }
    }
  }
  // Names carry the picture height, one less than the set's control height, so "R30_L" names
  // nothing and gives a null picture.
  EXPECT_EQ(ButtonPictureName(ButtonLook::Classic, THeightSB::D30, ButtonPiece::LeftCap), "R29_L");
  EXPECT_EQ(ButtonPictureName(ButtonLook::New, THeightSB::D60, ButtonPiece::Middle), "Q59_2");
  EXPECT_TRUE(pictures.Picture("R30_L").isNull());
}

TEST(ButtonArt, ClassicPiecesContinueTheLineTableWithoutASeam) {
  for (THeightSB set : kSets) {
    const std::span<const QRgb> table = LineColourTable(set);
    const QImage left = DrawButtonPicture(ButtonLook::Classic, set, ButtonPiece::LeftCap);
    const QImage right = DrawButtonPicture(ButtonLook::Classic, set, ButtonPiece::RightCap);
    const QImage middle = DrawButtonPicture(ButtonLook::Classic, set, ButtonPiece::Middle);
    // The table has one colour for each picture line.
    ASSERT_EQ(table.size(), std::size_t(left.height()));
    for (int y = 0; y < left.height(); ++y) {
      // The left cap's last column and the first columns of the right cap and the middle all
      // repeat table line y, so the pieces join without a visible edge.
      EXPECT_EQ(left.pixel(left.width() - 1, y), table[y]) << y;
      EXPECT_EQ(right.pixel(0, y), table[y]) << y;
      EXPECT_EQ(middle.pixel(0, y), table[y]) << y;
    }
    // Rounded corners are fully transparent at the outer corners.
    EXPECT_EQ(qAlpha(left.pixel(0, 0)), 0) << "the rounded corner lets the background through";
    EXPECT_EQ(qAlpha(right.pixel(right.width() - 1, right.height() - 1)), 0);
  }
}

TEST(ButtonArt, NewLookCapsMeetTheMiddleAndOnlyTheJewelTakesTheCardsPurple) {
  for (THeightSB set : kSets) {
    const QImage left = DrawButtonPicture(ButtonLook::New, set, ButtonPiece::LeftCap);
    const QImage middle = DrawButtonPicture(ButtonLook::New, set, ButtonPiece::Middle);
    for (int y = 0; y < left.height(); ++y) EXPECT_EQ(left.pixel(left.width() - 1, y), middle.pixel(0, y)) << y;
    const QImage purple = RecolourPicture(middle, TColorSB::DCards, 0, ButtonLook::New);
    // Row 1 lies on the silver rim and the centre row on the red jewel.
    const int centre = middle.height() / 2;
    EXPECT_EQ(purple.pixel(0, 1), middle.pixel(0, 1)) << "the silver rim stays";
    EXPECT_NE(purple.pixel(0, centre), middle.pixel(0, centre)) << "the red jewel turns purple";
    // The DCards purple is checked through its blue channel, which must equal the red of the
    // original jewel pixel.
    EXPECT_EQ(qBlue(purple.pixel(0, centre)), qRed(middle.pixel(0, centre))) << "purple: blue takes the red";
  }
}

}  // namespace
}  // namespace brisknot::button
