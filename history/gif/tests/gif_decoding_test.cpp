#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "history/gif/gif_animation.h"
#include "history/gif/shared_palette.h"

namespace brisknot::gif {
namespace {

struct Source {
  const std::string& bytes;
  std::size_t offset = 0;
};

int ReadFromSource(GifFileType* gif, GifByteType* into, int length) {
  Source& source = *static_cast<Source*>(gif->UserData);
  const std::size_t count = std::min<std::size_t>(length, source.bytes.size() - source.offset);
  std::memcpy(into, source.bytes.data() + source.offset, count);
  source.offset += count;
  return static_cast<int>(count);
}

struct Closer {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};

// A picture of width x height where every pixel has a colour of its own.
QImage Rainbow(int width, int height, int seed) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x * y + seed) % 256));
  return image;
}

TEST(GifDecoding, GiflibReadsEveryFrameWithItsOwnDelay) {
  const std::vector<int> delays = {1, 7, 50, 500, 3};
  std::vector<GifFrame> frames;
  for (std::size_t i = 0; i < delays.size(); ++i) frames.push_back({Rainbow(64, 48, static_cast<int>(i) * 31), delays[i]});
  const std::optional<std::string> bytes = EncodeGifAnimation(frames);
  ASSERT_TRUE(bytes.has_value());

  Source source{*bytes};
  int error = 0;
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, ReadFromSource, &error));
  ASSERT_TRUE(gif) << GifErrorString(error);
  ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
  ASSERT_EQ(gif->ImageCount, static_cast<int>(delays.size()));
  ASSERT_NE(gif->SColorMap, nullptr);
  EXPECT_LE(gif->SColorMap->ColorCount, 256);
  EXPECT_EQ(gif->SWidth, 64);
  EXPECT_EQ(gif->SHeight, 48);
  for (int i = 0; i < gif->ImageCount; ++i) {
    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK) << "frame " << i;
    EXPECT_EQ(control.DelayTime, delays[i]) << "frame " << i;
  }
}

TEST(SharedPalette, ManyColoursShareOnePaletteWithTransparencyApart) {
  std::vector<GifFrame> frames = {{Rainbow(100, 80, 0), 10}, {Rainbow(100, 80, 99), 10}};
  frames[1].image.setPixel(0, 0, qRgba(255, 255, 255, 100));  // less than half opaque
  std::optional<IndexedFrames> indexed = QuantiseFrames(frames);
  ASSERT_TRUE(indexed.has_value());
  ASSERT_EQ(indexed->indices.size(), 2u * 100 * 80);
  std::set<int> used(indexed->indices.begin(), indexed->indices.end());
  EXPECT_GT(used.size(), 64u);  // far more colours than a crude palette would keep
  EXPECT_EQ(indexed->Row(1, 0)[0], kTransparentIndex);
  EXPECT_NE(indexed->Row(0, 0)[0], kTransparentIndex);
  const std::size_t transparent = std::count(indexed->indices.begin(), indexed->indices.end(), kTransparentIndex);
  EXPECT_EQ(transparent, 1u);
}

TEST(SharedPalette, AColourIsMatchedClosely) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(QColor(200, 40, 90));
  std::optional<IndexedFrames> indexed = QuantiseFrames({{image, 10}});
  ASSERT_TRUE(indexed.has_value());
  const PaletteColour colour = indexed->palette[indexed->Row(0, 3)[5]];
  EXPECT_NEAR(colour.red, 200, 8);
  EXPECT_NEAR(colour.green, 40, 8);
  EXPECT_NEAR(colour.blue, 90, 8);
}

}  // namespace
}  // namespace brisknot::gif
