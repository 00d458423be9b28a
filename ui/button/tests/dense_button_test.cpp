// The button on a screen of two device pixels per logical pixel (run under
// QT_SCALE_FACTOR=2): its body is composed from the pieces of a button as
// tall as its device pixels, never the small pieces enlarged.
#include <QApplication>

#include <gtest/gtest.h>

#include <QSet>

#include "fake_pictures.h"
#include "ui/button/qel_cards_button.h"

namespace brisknot::button {
namespace {

using testing::InstalledPictures;
using testing::kLeftColour;
using testing::kRightColour;
using testing::SolidPieces;

TEST(DenseButton, AThirtyHighButtonIsDrawnFromTheSixtyPictures) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  InstalledPictures pictures(SolidPieces());
  TQelCardsButton button;
  button.resize(100, 30);
  const QPixmap grabbed = button.grab();
  ASSERT_EQ(grabbed.devicePixelRatio(), 2.0);
  const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(200, 60));
  const QSet<QString> requested(pictures.source().requested.begin(), pictures.source().requested.end());
  EXPECT_EQ(requested, QSet<QString>({"R59_L", "R59_R"}));
  // The sixty-high caps are seventeen device pixels wide; the thirty-high
  // ones enlarged would be sixteen.
  EXPECT_EQ(image.pixel(16, 30), kLeftColour);
  EXPECT_NE(image.pixel(17, 30), kLeftColour);
  EXPECT_EQ(image.pixel(182, 30), kRightColour);
  EXPECT_NE(image.pixel(181, 30), kRightColour);
  EXPECT_EQ(image.pixel(100, 59), button.palette().color(QPalette::Window).rgb())
      << "the pieces are one device line shorter than the control";
}

}  // namespace
}  // namespace brisknot::button
