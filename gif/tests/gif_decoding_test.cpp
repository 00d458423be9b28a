/*
 * Reads encoded GIFs back with giflib and checks each frame's delay and whole-frame area under a
 * global palette. Also tests the quantiser directly: a many-colour picture fills all 255 entries
 * plus one transparent pixel, and an area with few colours is kept exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "gif/gif_animation.h"
#include "gif/colour_quantiser.h"
#include "gif/tests/gif_reading.h"

namespace brisknot::gif {
namespace {

// A picture of width x height where every pixel has a colour of its own.
QImage Rainbow(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x * y + seed) % 256));
  return image;
}

TEST(GifDecoding, GiflibReadsEveryFrameWithItsOwnDelay) {
  // Small and large delays alike must round-trip unchanged.
  const std::vector<int> delays = {1, 7, 50, 500, 3};
  std::vector<GifFrame> frames;
  for (std::size_t i = 0; i < delays.size(); ++i) frames.push_back({Rainbow(64, 48, static_cast<int>(i) * 31), delays[i]});
  const std::optional<std::string> bytes = EncodeGifAnimation(frames);
  ASSERT_TRUE(bytes.has_value());

  const DecodedGif decoded = DecodeGif(*bytes);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_TRUE(decoded.globalPalette);
  EXPECT_EQ(decoded.width, 64);
  EXPECT_EQ(decoded.height, 48);
  EXPECT_EQ(decoded.delays, delays);
  // A shared palette writes every frame whole, never a changed rectangle.
  for (const QRect& area : decoded.areas) EXPECT_EQ(area, QRect(0, 0, 64, 48));  // whole frames
}

TEST(ColourQuantiser, ManyColoursFillThePaletteWithTransparencyApart) {
  QImage image = Rainbow(100, 80, 0);
  image = image.convertToFormat(QImage::Format_ARGB32);
  // Alpha 100 is below 128, so this pixel is neither counted nor given a colour entry.
  image.setPixel(0, 0, qRgba(255, 255, 255, 100));  // less than half opaque
  ColourHistogram histogram;
  histogram.Add(image, image.rect());
  const Quantised quantised = QuantiseColours(histogram);
  // Far more than 255 bins are occupied, so splitting stops only at the box limit.
  EXPECT_EQ(quantised.colours, kPaletteSize - 1);
  const std::vector<std::uint8_t> indices = IndexPixels(image, image.rect(), quantised);
  ASSERT_EQ(indices.size(), 100u * 80);
  std::set<int> used(indices.begin(), indices.end());
  EXPECT_EQ(used.size(), static_cast<std::size_t>(kPaletteSize));  // 255 colours and the transparent one
  EXPECT_EQ(indices[0], kTransparentIndex);
  EXPECT_EQ(std::count(indices.begin(), indices.end(), kTransparentIndex), 1);
  // Each pixel keeps close to its colour.
  int worst = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 100; ++x) {
      if (x == 0 && y == 0) continue;
      const PaletteColour c = quantised.palette[indices[y * 100 + x]];
      const QRgb p = image.pixel(x, y);
      worst = std::max({worst, std::abs(c.red - qRed(p)), std::abs(c.green - qGreen(p)), std::abs(c.blue - qBlue(p))});
    }
  // No channel may drift by 48 or more from a pixel's own value.
  EXPECT_LT(worst, 48);
}

TEST(ColourQuantiser, FewColoursAreKeptExactly) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 90));
  // 200 and 201, 40 and 41, 90 and 91 each share their top five bits, so both colours fall into
  // one bin. Both pixels lie outside the counted area, which runs from 4 to 7 in x and y.
  image.setPixel(3, 3, qRgb(201, 41, 91));  // the same bin, another colour
  image.setPixel(5, 5, qRgb(0, 128, 0));
  ColourHistogram histogram;
  histogram.Add(image, QRect(4, 4, 4, 4));
  const Quantised quantised = QuantiseColours(histogram);
  EXPECT_EQ(quantised.colours, 2);
  const std::vector<std::uint8_t> indices = IndexPixels(image, QRect(4, 4, 4, 4), quantised);
  // Index 0 is pixel (4, 4) and index 5 is row 1, column 1 of the area, which is pixel (5, 5); one
  // bin each, so the means are exact.
  EXPECT_EQ(quantised.palette[indices[0]], (PaletteColour{200, 40, 90}));
  EXPECT_EQ(quantised.palette[indices[5]], (PaletteColour{0, 128, 0}));
}

}  // namespace
}  // namespace brisknot::gif
