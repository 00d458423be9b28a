/*
 * Encodes 26 shaded frames with transparent corners and checks the bytes: the GIF89a header, the
 * looping extension, the trailer, and that Qt reads back each frame near its shade with its corner
 * transparent. Also checks that bad input is refused and that equal input gives equal bytes.
 */
#include "gif/gif_animation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace brisknot::gif {
namespace {

// Frame i is filled with a shade of its own, with a transparent top-left corner.
std::vector<GifFrame> ShadedFrames(int count) {
  std::vector<GifFrame> frames;
  for (int i = 0; i < count; ++i) {
    QImage image(160, 200, QImage::Format_ARGB32);
    // Red rises by 10 and green falls by 9 per frame, so 26 frames stay within 0 to 255 and each
    // differs.
    image.fill(QColor(10 * i, 255 - 9 * i, 128));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    // The last frame gets the long delay and the others 9 hundredths.
    frames.push_back({image, i == count - 1 ? 120 : 9});
  }
  return frames;
}

TEST(GifAnimation, WritesLoopingGif89aThatQtReadsFrameByFrame) {
  const std::optional<std::string> bytes = EncodeGifAnimation(ShadedFrames(26));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->substr(0, 6), "GIF89a");
  EXPECT_NE(bytes->find("NETSCAPE2.0"), std::string::npos);
  EXPECT_EQ(bytes->back(), ';');  // the trailer

  QByteArray data(bytes->data(), static_cast<qsizetype>(bytes->size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "gif");
  ASSERT_TRUE(reader.canRead());
  EXPECT_EQ(reader.imageCount(), 26);
  EXPECT_EQ(reader.size(), QSize(160, 200));
  for (int i = 0; i < 26; ++i) {
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull()) << "frame " << i;
    const QColor middle = frame.pixelColor(80, 100);
    // The tolerance of 8 allows a palette entry to be the mean of its box rather than the exact
    // shade.
    EXPECT_NEAR(middle.red(), 10 * i, 8) << "frame " << i;
    EXPECT_NEAR(middle.green(), 255 - 9 * i, 8) << "frame " << i;
    // The corner was fully transparent, so it was indexed as kTransparentIndex and decodes with
    // alpha 0.
    EXPECT_EQ(frame.pixelColor(1, 1).alpha(), 0) << "frame " << i;
  }
}

TEST(GifAnimation, RefusesNoFramesAndFramesOfDifferentSizes) {
  EXPECT_FALSE(EncodeGifAnimation({}).has_value());
  std::vector<GifFrame> frames = ShadedFrames(2);
  // The second frame becomes 80 by 100 against the first's 160 by 200.
  frames[1].image = frames[1].image.scaled(80, 100);
  EXPECT_FALSE(EncodeGifAnimation(frames).has_value());
}

TEST(GifAnimation, SameFramesGiveSameBytes) {
  // Equal optionals mean equal bytes: the encoding depends only on the frames.
  EXPECT_EQ(EncodeGifAnimation(ShadedFrames(5)), EncodeGifAnimation(ShadedFrames(5)));
}

}  // namespace
}  // namespace brisknot::gif
