#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "ui/text_drawing/text_drawing.h"

namespace brisknot::ui {
namespace {

TEST(TextDrawing, CentringTruncatesTheHalfTowardZero) {
  struct Case {
    int x1, x2, width, left;
  };
  for (const Case& c : {Case{50, 400, 100, 175}, Case{50, 400, 101, 174}, Case{0, 10, 15, -2},
                        Case{161, 289, 40, 205}, Case{0, 450, 451, 0}}) {
    EXPECT_EQ(CentredLeft(c.x1, c.x2, c.width), c.left) << c.x1 << " " << c.x2 << " " << c.width;
  }
}

TEST(TextDrawing, TheShadowIsTheColourHalvedHalvesToEven) {
  EXPECT_EQ(ShadowColour(QColor(255, 255, 0)), QColor(128, 128, 0));
  EXPECT_EQ(ShadowColour(QColor(1, 3, 5)), QColor(0, 2, 2));
  EXPECT_EQ(ShadowColour(QColor(0, 200, 0)), QColor(0, 100, 0));
}

// The painted pixels of one colour on a white picture.
QRect PixelsOf(const QImage& image, QColor colour) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

class DrawnText : public testing::Test {
 protected:
  DrawnText() : image_(400, 100, QImage::Format_RGB32), painter_(&image_) {
    image_.fill(Qt::white);
    QFont font("DejaVu Sans");
    font.setPixelSize(28);
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
  }
  QImage image_;
  QPainter painter_;
};

TEST_F(DrawnText, ACentredTextHasEqualRoomOnBothSides) {
  painter_.setPen(Qt::red);
  DrawCentred(painter_, 100, 300, 20, "Result: 125");
  painter_.end();
  const QRect box = PixelsOf(image_, Qt::red);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.left() - 100, 300 - (box.right() + 1), 4);
  EXPECT_GE(box.top(), 20);
  EXPECT_LT(box.bottom(), 20 + 34);
}

TEST_F(DrawnText, ARightAlignedTextEndsAtItsEdge) {
  painter_.setPen(Qt::blue);
  DrawRightAligned(painter_, 380, 10, "-125");
  painter_.end();
  const QRect box = PixelsOf(image_, Qt::blue);
  ASSERT_FALSE(box.isEmpty());
  // The last glyph's own margin is all that may stand between the ink and the edge.
  EXPECT_LE(box.right(), 380);
  EXPECT_GE(box.right(), 374);
}

TEST_F(DrawnText, AShadowedTextHasItsShadowOnePixelDownAndRight) {
  for (TextAnchor anchor : {TextAnchor::kLeft, TextAnchor::kCentred, TextAnchor::kRight}) {
    image_.fill(Qt::white);
    DrawShadowed(painter_, TextPlace{anchor, 200, 400, 30}, "25", QColor(Qt::yellow));
    const QRect text = PixelsOf(image_, Qt::yellow);
    const QRect shadow = PixelsOf(image_, QColor(128, 128, 0));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(shadow.right(), text.right() + 1);
    EXPECT_EQ(shadow.bottom(), text.bottom() + 1);
    if (anchor == TextAnchor::kLeft) EXPECT_NEAR(text.left(), 200, 3);
    if (anchor == TextAnchor::kRight) EXPECT_NEAR(text.right(), 197, 3);
    if (anchor == TextAnchor::kCentred) EXPECT_NEAR(text.left() - 200, 400 - (text.right() + 1), 4);
  }
}

}  // namespace
}  // namespace brisknot::ui
