/*
 * Tests the click effect and the velvet cloth. Measure scans a frame pixel by pixel for its
 * strongest alpha, how far from the centre the clearly lit pixels reach, and whether anything
 * shows on the outer border. The touch tests compare these figures between early, middle and late
 * frames, and check the strip against the single frames. The velvet test checks repeatability by
 * seed, a bright middle against a darker corner, and the kept hue.
 */
#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cmath>

#include "artwork/pictures/touch_effect.h"
#include "artwork/pictures/velvet.h"


namespace brisknot::art {
namespace {

struct FrameLight {
  int maxAlpha = 0;
  double reach = 0;      // distance from the centre of the farthest clearly lit pixel
  bool edgeTouched = false;
};

FrameLight Measure(const QImage& frame) {
  FrameLight light;
  // For a 100-pixel frame the centre is 49.5, so the four middle pixels are equally near it.
  const double centre = (frame.width() - 1) / 2.0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const int alpha = qAlpha(frame.pixel(x, y));
      light.maxAlpha = std::max(light.maxAlpha, alpha);
      // Only alpha above 60 counts, so a faint glow does not stretch the reach.
      if (alpha > 60) light.reach = std::max(light.reach, std::hypot(x - centre, y - centre));
      const bool edge = x == 0 || y == 0 || x == frame.width() - 1 || y == frame.height() - 1;
      // Any nonzero alpha on the outer row or column counts, since in the strip it would touch the
      // neighbouring frame.
      if (edge && alpha > 0) light.edgeTouched = true;
    }
  return light;
}

TEST(TouchEffect, StripHoldsThirtySquareFramesThatStayInsideTheirSquares) {
  const QImage strip = TouchStrip();
  // 30 frames of 100 pixels side by side give 3000 x 100.
  ASSERT_EQ(strip.size(), QSize(3000, 100));
  for (int i = 0; i < kTouchFrames; ++i) {
    const QImage frame = strip.copy(i * kTouchFrameSize, 0, kTouchFrameSize, kTouchFrameSize);
    // The single frame is converted to the strip's format before the two images are compared.
    EXPECT_EQ(frame, TouchFrame(i).convertToFormat(frame.format())) << "frame " << i;
    EXPECT_FALSE(Measure(frame).edgeTouched) << "frame " << i << " bleeds into its neighbour";
  }
}

TEST(TouchEffect, TheRingSpreadsAndFadesAway) {
  const FrameLight first = Measure(TouchFrame(0));
  const FrameLight middle = Measure(TouchFrame(kTouchFrames / 2));
  const FrameLight last = Measure(TouchFrame(kTouchFrames - 1));
  EXPECT_GT(first.maxAlpha, 200);
  // The middle frame is index 15; its lit pixels must reach more than 15 pixels further out than
  // frame 0's.
  EXPECT_GT(middle.reach, first.reach + 15);
  // The last frame is almost clear, so the restored screen shows no jump.
  EXPECT_LT(last.maxAlpha, 40);
}

TEST(Velvet, SameSeedSameClothAndTheLightIsInTheMiddle) {
  const QSize size(160, 100);
  const QImage velvet = Velvet(size, kCardsDesignPurple, QColor(0x20, 0x00, 0x40), 5);
  EXPECT_EQ(velvet, Velvet(size, kCardsDesignPurple, QColor(0x20, 0x00, 0x40), 5));
  // A different seed must change at least one pixel.
  EXPECT_NE(velvet, Velvet(size, kCardsDesignPurple, QColor(0x20, 0x00, 0x40), 6));
  const QColor middle = velvet.pixelColor(80, 50);
  const QColor corner = velvet.pixelColor(1, 1);
  // value() is HSV brightness from 0 to 255; the middle must be more than 60 brighter than the
  // corner.
  EXPECT_GT(middle.value(), corner.value() + 60);
  // Still the design's purple, only lighter or darker.
  EXPECT_NEAR(middle.hue(), kCardsDesignPurple.hue(), 12);
  // Velvet builds an RGB32 image, so every pixel reads fully opaque.
  EXPECT_EQ(velvet.pixelColor(0, 0).alpha(), 255);
}

}  // namespace
}  // namespace brisknot::art
