#include "history/gif/gif_animation.h"

#include <gif_lib.h>

#include <array>
#include <memory>

#include "history/gif/shared_palette.h"

namespace brisknot::gif {
namespace {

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

std::unique_ptr<ColorMapObject, MapFreer> ColourMap(const std::array<PaletteColour, kPaletteSize>& palette) {
  std::array<GifColorType, kPaletteSize> colours{};
  for (int i = 0; i < kPaletteSize; ++i) colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
  return std::unique_ptr<ColorMapObject, MapFreer>(GifMakeMapObject(kPaletteSize, colours.data()));
}

bool PutLoopForever(GifFileType* gif) {
  const std::array<GifByteType, 3> loop = {1, 0, 0};  // sub-block 1, repeat count 0 = for ever
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop.data()) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, IndexedFrames& indexed, std::size_t frame, int delayCentiseconds) {
  GraphicsControlBlock control{};
  // Each frame replaces the whole picture, so its transparent corners must
  // not keep the previous frame's pixels.
  control.DisposalMode = DISPOSE_BACKGROUND;
  control.UserInputFlag = false;
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = kTransparentIndex;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
      EGifPutImageDesc(gif, 0, 0, indexed.width, indexed.height, false, nullptr) != GIF_OK)
    return false;
  for (int y = 0; y < indexed.height; ++y)
    if (EGifPutLine(gif, indexed.Row(frame, y), indexed.width) != GIF_OK) return false;
  return true;
}

}  // namespace

std::optional<std::string> EncodeGifAnimation(const std::vector<GifFrame>& frames) {
  std::optional<IndexedFrames> indexed = QuantiseFrames(frames);
  if (!indexed) return std::nullopt;
  const auto palette = ColourMap(indexed->palette);
  std::string bytes;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, AppendToString, &error));
  if (!gif || !palette) return std::nullopt;
  EGifSetGifVersion(gif.get(), true);
  if (EGifPutScreenDesc(gif.get(), indexed->width, indexed->height, 8, 0, palette.get()) != GIF_OK ||
      !PutLoopForever(gif.get()))
    return std::nullopt;
  for (std::size_t f = 0; f < frames.size(); ++f)
    if (!PutFrame(gif.get(), *indexed, f, frames[f].delayCentiseconds)) return std::nullopt;
  // Closing writes the trailer; the bytes are complete only afterwards.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return std::nullopt;
  return bytes;
}

}  // namespace brisknot::gif
