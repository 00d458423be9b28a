/*
 * Decodes GIF bytes from memory with giflib. DGifOpen reads from a string through ReadFromSource,
 * DGifSlurp loads every frame, and then the screen size, whether a global palette exists, and each
 * frame's delay and rectangle are copied into DecodedGif. ok is set only when all of that
 * succeeded.
 */
#include "gif/tests/gif_reading.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace brisknot::gif {
namespace {

struct Source {
  const std::string& bytes;
  std::size_t offset = 0;
};

int ReadFromSource(GifFileType* gif, GifByteType* into, int length) {
  Source& source = *static_cast<Source*>(gif->UserData);
  // Never reads past the end; once the bytes run out, it returns 0.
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

}  // namespace

DecodedGif DecodeGif(const std::string& bytes) {
  DecodedGif decoded;
  Source source{bytes};
  int error = 0;
  // Closer closes the file on every return path, including the error returns.
  std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&source, ReadFromSource, &error));
  if (!gif) {
    decoded.error = GifErrorString(error);
    return decoded;
  }
  if (DGifSlurp(gif.get()) != GIF_OK) {
    decoded.error = GifErrorString(gif->Error);
    return decoded;
  }
  decoded.width = gif->SWidth;
  decoded.height = gif->SHeight;
  decoded.globalPalette = gif->SColorMap != nullptr;
  for (int i = 0; i < gif->ImageCount; ++i) {
    GraphicsControlBlock control{};
    // Each frame's delay comes from its graphics control extension.
    DGifSavedExtensionToGCB(gif.get(), i, &control);
    decoded.delays.push_back(control.DelayTime);
    const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
    decoded.areas.emplace_back(desc.Left, desc.Top, desc.Width, desc.Height);
  }
  decoded.ok = true;
  return decoded;
}

}  // namespace brisknot::gif
