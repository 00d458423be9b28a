#include "ui/button/smooth_resample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brisknot::button {
namespace {

using Status = ResampleOutcome::Status;

QImage TwoByTwo(QRgb topLeft, QRgb topRight, QRgb bottomLeft, QRgb bottomRight) {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.setPixel(0, 0, topLeft);
  image.setPixel(1, 0, topRight);
  image.setPixel(0, 1, bottomLeft);
  image.setPixel(1, 1, bottomRight);
  return image;
}

TEST(SmoothResample, MixesTheFourNeighboursAndKeepsTheCorners) {
  const QImage source = TwoByTwo(qRgba(0, 10, 0, 255), qRgba(1, 30, 0, 255), qRgba(2, 50, 0, 55), qRgba(4, 70, 200, 0));
  const ResampleOutcome out = ResampleSmooth(source, QSize(3, 3));
  ASSERT_EQ(out.status, Status::Resampled);
  ASSERT_EQ(out.image.size(), QSize(3, 3));
  EXPECT_EQ(out.image.pixel(0, 0), source.pixel(0, 0));
  EXPECT_EQ(out.image.pixel(2, 0), source.pixel(1, 0));
  EXPECT_EQ(out.image.pixel(0, 2), source.pixel(0, 1));
  EXPECT_EQ(out.image.pixel(2, 2), source.pixel(1, 1));
  // Halfway between 0 and 1 is 0.5: halves go to the even neighbour.
  EXPECT_EQ(qRed(out.image.pixel(1, 0)), 0);
  EXPECT_EQ(qGreen(out.image.pixel(1, 0)), 20);
  EXPECT_EQ(qRed(out.image.pixel(1, 2)), 3);
  EXPECT_EQ(qAlpha(out.image.pixel(1, 2)), 28);  // 27.5 -> 28
  // The centre weighs all four equally: red 7 / 4 = 1.75, green 40, blue 50, alpha 141.25.
  EXPECT_EQ(out.image.pixel(1, 1), qRgba(2, 40, 50, 141));
}

TEST(SmoothResample, ShrinksACapToAnotherHeight) {
  // A 13 x 44 cap (the 45 set) made for a 40-high button: 12 x 39.
  QImage source(13, 44, QImage::Format_RGB32);
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 13; ++x) source.setPixel(x, y, qRgb(x * 20, y * 5, 0));
  const ResampleOutcome out = ResampleSmooth(source, QSize(12, 39));
  ASSERT_EQ(out.status, Status::Resampled);
  EXPECT_FALSE(out.image.hasAlphaChannel());
  // Both channels are linear in position, so the mix is exact: x * 12 / 11 * 20, y * 43 / 38 * 5.
  for (int y = 0; y < 39; y += 7) {
    for (int x = 0; x < 12; x += 5) {
      EXPECT_EQ(qRed(out.image.pixel(x, y)), static_cast<int>(std::nearbyint(x * 12.0 / 11 * 20))) << x << "," << y;
      EXPECT_EQ(qGreen(out.image.pixel(x, y)), static_cast<int>(std::nearbyint(y * 43.0 / 38 * 5))) << x << "," << y;
    }
  }
  EXPECT_EQ(out.image.pixel(11, 38), source.pixel(12, 43));
}

TEST(SmoothResample, RefusesPaletteAndGreyPictures) {
  for (QImage::Format format : {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_Mono}) {
    QImage source(4, 4, format);
    source.fill(0);
    const ResampleOutcome out = ResampleSmooth(source, QSize(3, 3));
    EXPECT_EQ(out.status, Status::UnsupportedFormat) << format;
    EXPECT_EQ(out.image.size(), source.size());
  }
  EXPECT_STREQ(kUnsupportedResampleFormat, "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
}

TEST(SmoothResample, AcceptsEveryRgbLayout) {
  for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied}) {
    QImage source(4, 4, format);
    source.fill(Qt::red);
    EXPECT_EQ(ResampleSmooth(source, QSize(3, 5)).status, Status::Resampled) << format;
  }
}

TEST(SmoothResample, LeavesTinyPicturesAlone) {
  QImage thin(1, 5, QImage::Format_RGB32);
  thin.fill(Qt::red);
  EXPECT_EQ(ResampleSmooth(thin, QSize(3, 3)).status, Status::LeftAlone);
  QImage normal(4, 4, QImage::Format_RGB32);
  normal.fill(Qt::red);
  const ResampleOutcome out = ResampleSmooth(normal, QSize(5, 1));
  EXPECT_EQ(out.status, Status::LeftAlone);
  EXPECT_EQ(out.image.size(), normal.size());
}

}  // namespace
}  // namespace brisknot::button
