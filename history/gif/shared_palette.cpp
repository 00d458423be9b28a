#include "history/gif/shared_palette.h"

#include <gif_lib.h>

namespace brisknot::gif {

std::optional<IndexedFrames> QuantiseFrames(const std::vector<GifFrame>& frames) {
  if (frames.empty() || frames.front().image.isNull()) return std::nullopt;
  IndexedFrames result;
  result.width = frames.front().image.width();
  result.height = frames.front().image.height();
  const std::size_t pixels = static_cast<std::size_t>(result.width) * result.height * frames.size();

  // All frames are quantised together, stacked as one tall picture.
  std::vector<GifByteType> red, green, blue, opaque;
  red.reserve(pixels);
  green.reserve(pixels);
  blue.reserve(pixels);
  opaque.reserve(pixels);
  for (const GifFrame& frame : frames) {
    if (frame.image.size() != frames.front().image.size()) return std::nullopt;
    const QImage rgba = frame.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(rgba.constScanLine(y));
      for (int x = 0; x < result.width; ++x) {
        red.push_back(qRed(row[x]));
        green.push_back(qGreen(row[x]));
        blue.push_back(qBlue(row[x]));
        opaque.push_back(qAlpha(row[x]) >= 128);
      }
    }
  }
  result.indices.resize(pixels);
  std::array<GifColorType, kPaletteSize> colours{};
  int colourCount = kPaletteSize - 1;
  if (GifQuantizeBuffer(result.width, static_cast<unsigned>(result.height * frames.size()), &colourCount,
                        red.data(), green.data(), blue.data(), result.indices.data(), colours.data()) != GIF_OK)
    return std::nullopt;
  for (std::size_t i = 0; i < pixels; ++i)
    if (!opaque[i]) result.indices[i] = kTransparentIndex;
  for (int i = 0; i < kPaletteSize; ++i) result.palette[i] = {colours[i].Red, colours[i].Green, colours[i].Blue};
  return result;
}

}  // namespace brisknot::gif
