/*
 * Encodes a list of equal-sized frames as an endlessly looping GIF89a held in memory. The pixels
 * of all frames are stacked into one tall buffer and quantized once into at most 255 colours, with
 * the last palette slot kept for pixels under half alpha. Then come the screen descriptor and the
 * loop extension, followed for each frame by a graphics control block and its rows from the shared
 * index buffer, all written through a callback that appends to a string. The deleter types close
 * the encoder and free the palette on every early return.
 */
#include "resources/generators/pictures/gif_writer.h"

#include <gif_lib.h>

#include <array>
#include <memory>

namespace brisknot::art {
namespace {

constexpr int kPaletteSize = 256;
constexpr int kTransparentIndex = kPaletteSize - 1;  // the quantizer fills the other 255

// Output callback for EGifOpen: UserData is the std::string passed there, and returning the full
// length reports that every byte was taken.
int AppendToString(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    EGifCloseFile(gif, &error);
  }
};

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool PutLoopForever(GifFileType* gif) {
  const std::array<GifByteType, 3> loop = {1, 0, 0};  // sub-block 1, repeat count 0 = for ever
  // The NETSCAPE2.0 application block with a repeat count of 0 makes viewers loop the animation
  // without end.
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop.data()) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

std::optional<std::string> EncodeGifAnimation(const std::vector<GifFrame>& frames) {
  if (frames.empty() || frames.front().image.isNull()) return std::nullopt;
  const int width = frames.front().image.width();
  const int height = frames.front().image.height();
  const size_t framePixels = static_cast<size_t>(width) * height;

  // All frames are quantized together, stacked as one tall picture.
  std::vector<GifByteType> red, green, blue, opaque;
  red.reserve(framePixels * frames.size());
  green.reserve(framePixels * frames.size());
  blue.reserve(framePixels * frames.size());
  for (const GifFrame& frame : frames) {
    // A size mismatch in any frame rejects the whole animation, since every frame is written at
    // the first frame's width and height.
    if (frame.image.size() != frames.front().image.size()) return std::nullopt;
    const QImage rgba = frame.image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(rgba.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        red.push_back(qRed(row[x]));
        green.push_back(qGreen(row[x]));
        blue.push_back(qBlue(row[x]));
        opaque.push_back(qAlpha(row[x]) >= 128);
      }
    }
  }
  std::vector<GifByteType> indices(red.size());
  std::array<GifColorType, kPaletteSize> colours{};
  // Asking for 255 colours leaves index 255 free for transparency, and the value-initialized
  // palette keeps the unused slots at zero.
  int colourCount = kPaletteSize - 1;
  if (GifQuantizeBuffer(width, static_cast<unsigned>(height * frames.size()), &colourCount, red.data(),
                        green.data(), blue.data(), indices.data(), colours.data()) != GIF_OK)
    return std::nullopt;
  for (size_t i = 0; i < indices.size(); ++i)
    if (!opaque[i]) indices[i] = kTransparentIndex;

  std::unique_ptr<ColorMapObject, MapFreer> palette(GifMakeMapObject(kPaletteSize, colours.data()));
  std::string bytes;
  int error = 0;
  // bytes is declared before gif, so on an early return the closer runs while the string it
  // appends to still exists.
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToString, &error));
  if (!gif || !palette) return std::nullopt;
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), width, height, 8, 0, palette.get()) != GIF_OK || !PutLoopForever(gif.get()))
    return std::nullopt;
  for (size_t f = 0; f < frames.size(); ++f) {
    GraphicsControlBlock control{};
    // Each frame replaces the whole picture, so its transparent corners must
    // not keep the previous frame's pixels.
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = frames[f].delayCentiseconds;
    control.TransparentColor = kTransparentIndex;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) != GIF_OK)
      return std::nullopt;
    for (int y = 0; y < height; ++y)
      if (EGifPutLine(gif.get(), indices.data() + f * framePixels + static_cast<size_t>(y) * width, width) !=
          GIF_OK)
        return std::nullopt;
  }
  // Closing writes the trailer; the bytes are complete only afterwards.
  GifFileType* raw = gif.release();
  // Releasing first keeps the unique_ptr from closing the file a second time.
  if (EGifCloseFile(raw, &error) != GIF_OK) return std::nullopt;
  return bytes;
}

}  // namespace brisknot::art
