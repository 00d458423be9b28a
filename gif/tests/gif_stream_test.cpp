/*
 * Drives GifStreamWriter without a shared palette, using frames of a card that moves 12 pixels per
 * step across green. Checks per-frame delays, the changed rectangles, an exact round trip through
 * Qt, a repeated frame, and failure on a wrong size or a failing sink.
 */
#include "gif/gif_stream.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include "gif/tests/gif_reading.h"

namespace brisknot::gif {
namespace {

// A green table with a card that moves a little each frame.
QImage Table(int step) {
  QImage image(190, 125, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  QPainter painter(&image);
  // The card is 40 by 56 at x 10 + 12 * step, y 20.
  painter.fillRect(10 + 12 * step, 20, 40, 56, Qt::white);
  painter.fillRect(14 + 12 * step, 24, 8, 8, QColor(200, 0, 0));
  return image;
}

// No shared palette is given, so the writer sends changed rectangles with local palettes.
std::string Stream(int frames, int delay, std::optional<int> lastDelay) {
  std::string bytes;
  GifStreamWriter writer(QSize(190, 125), [&bytes](std::string_view data) {
    bytes.append(data);
    return true;
  });
  for (int i = 0; i < frames; ++i) EXPECT_TRUE(writer.Add(Table(i), delay));
  EXPECT_EQ(writer.framesAdded(), frames);
  EXPECT_TRUE(writer.Finish(lastDelay));
  return bytes;
}

TEST(GifStream, ChangedAreasDecodeBackToEveryFrameWithItsDelay) {
  const std::string bytes = Stream(6, 25, 500);
  const DecodedGif decoded = DecodeGif(bytes);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  // Each Add's delay is used for its frame, and Finish's 500 replaces the last frame's 25.
  EXPECT_EQ(decoded.delays, (std::vector<int>{25, 25, 25, 25, 25, 500}));
  // After the first, a frame holds only the rectangle the card swept.
  EXPECT_EQ(decoded.areas.front(), QRect(0, 0, 190, 125));
  // Frame 0's card spans x 10 to 49 and frame 1's spans 22 to 61, both over y 20 to 75, so the
  // change is x 10 to 61: 52 wide and 56 high.
  EXPECT_EQ(decoded.areas[1], QRect(10, 20, 52, 56));

  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "gif");
  for (int i = 0; i < 6; ++i) {
    const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(frame.isNull()) << "frame " << i;
    // Each rectangle holds only three colours, each in a bin of its own, so the means are exact.
    EXPECT_EQ(frame, Table(i)) << "frame " << i;  // so few colours stay exact
  }
}

TEST(GifStream, ARepeatedFrameStillShowsForItsDelay) {
  std::string bytes;
  GifStreamWriter writer(QSize(190, 125), [&bytes](std::string_view data) {
    bytes.append(data);
    return true;
  });
  writer.Add(Table(0), 10);
  // An identical frame still gets a 1 by 1 area, so both delays appear in the file.
  writer.Add(Table(0), 20);
  ASSERT_TRUE(writer.Finish());
  EXPECT_EQ(DecodeGif(bytes).delays, (std::vector<int>{10, 20}));
}

TEST(GifStream, RefusesAFrameOfAnotherSizeAndAFailingSink) {
  GifStreamWriter writer(QSize(190, 125), [](std::string_view) { return true; });
  // A frame of the wrong size disables the writer, and with nothing held, Finish also fails.
  EXPECT_FALSE(writer.Add(Table(0).scaled(100, 100), 10));
  EXPECT_FALSE(writer.Finish());

  int calls = 0;
  // The sink succeeds twice, then fails; which call first reports it depends on when bytes are
  // written, so only the combined result is checked.
  GifStreamWriter failing(QSize(190, 125), [&calls](std::string_view) { return ++calls < 3; });
  bool ok = true;
  for (int i = 0; i < 4; ++i) ok = failing.Add(Table(i), 10) && ok;
  EXPECT_FALSE(ok && failing.Finish());
}

}  // namespace
}  // namespace brisknot::gif
