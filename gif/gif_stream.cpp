/*
 * Writes a GIF89a stream through giflib. The constructor opens an encoder whose output goes
 * through ToSink to the caller's Sink, then writes the screen descriptor and the looping
 * extension. Add holds each frame and writes the one held before it through WriteHeld. Finish
 * writes the last frame and closes the file. With a shared palette every frame is whole, with
 * background disposal and transparency; without one, each frame carries the rectangle changed
 * since written_, with a palette of its own. ok_ stays false after any failure, so later calls
 * write nothing.
 */
#include "gif/gif_stream.h"

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <memory>

namespace brisknot::gif {
namespace {

// Returning fewer bytes than asked for makes giflib treat the write as failed, so a failing sink
// fails the encoder.
int ToSink(GifFileType* gif, const GifByteType* data, int length) {
  const auto& sink = *static_cast<GifStreamWriter::Sink*>(gif->UserData);
  return sink(std::string_view(reinterpret_cast<const char*>(data), length)) ? length : 0;
}

struct MapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMapPtr = std::unique_ptr<ColorMapObject, MapFreer>;

ColourMapPtr ColourMap(const Quantised& quantised) {
  // All kPaletteSize entries are copied, including unused black ones, so kTransparentIndex has its
  // slot in the map.
  std::array<GifColorType, kPaletteSize> colours{};
  for (int i = 0; i < kPaletteSize; ++i)
    colours[i] = {quantised.palette[i].red, quantised.palette[i].green, quantised.palette[i].blue};
  return ColourMapPtr(GifMakeMapObject(kPaletteSize, colours.data()));
}

bool PutLoopForever(GifFileType* gif) {
  const std::array<GifByteType, 3> loop = {1, 0, 0};  // sub-block 1, repeat count 0 = for ever
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop.data()) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// Writes the graphics control extension that must come before each image descriptor.
bool PutControl(GifFileType* gif, bool whole, int delayCentiseconds) {
  GraphicsControlBlock control{};
  // A whole frame replaces the picture, so its transparent parts must not
  // keep the frame before; a changed area lies over the frame before.
  control.DisposalMode = whole ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delayCentiseconds;
  // Only shared-mode frames keep alpha (see Normalised), so only they can hold kTransparentIndex.
  control.TransparentColor = whole ? kTransparentIndex : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
}

QImage Normalised(const QImage& frame, bool keepAlpha) {
  // Without a shared palette alpha is dropped, so IndexPixels never yields the transparent index
  // there. Both pictures also share one 32-bit layout for ChangedArea's row comparison.
  const QImage::Format format = keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  return frame.format() == format ? frame : frame.convertToFormat(format);
}

}  // namespace

GifStreamWriter::GifStreamWriter(QSize size, Sink sink, std::optional<Quantised> shared)
    : size_(size), sink_(std::move(sink)), shared_(std::move(shared)) {
  // An empty size leaves gif_ null and ok_ false, so every Add and Finish returns false.
  if (size_.isEmpty()) return;
  int error = 0;
  // The address of sink_ becomes gif->UserData for ToSink; the writer cannot be copied, so that
  // address stays fixed.
  gif_ = EGifOpen(&sink_, ToSink, &error);
  if (!gif_) return;
  // Selects GIF89a, which the extensions written here need.
  EGifSetGifVersion(gif_, true);
  const ColourMapPtr global = shared_ ? ColourMap(*shared_) : nullptr;
  ok_ = EGifPutScreenDesc(gif_, size_.width(), size_.height(), 8, 0, global.get()) == GIF_OK && PutLoopForever(gif_);
}

GifStreamWriter::~GifStreamWriter() {
  if (!gif_) return;
  int error = 0;
  EGifCloseFile(gif_, &error);
}

bool GifStreamWriter::Add(const QImage& frame, int delayCentiseconds) {
  // The assignment makes ok_ false and returns it, so a frame of the wrong size disables the
  // writer for good.
  if (!ok_ || frame.size() != size_) return ok_ = false;
  // The first Add writes nothing; each later one writes the previous frame with that frame's own
  // delay.
  if (!held_.isNull()) WriteHeld(heldDelay_);
  held_ = Normalised(frame, shared_.has_value());
  heldDelay_ = delayCentiseconds;
  ++framesAdded_;
  return ok_;
}

bool GifStreamWriter::Finish(std::optional<int> lastDelayCentiseconds) {
  // With nothing held, or after an earlier Finish has cleared held_, this returns false.
  if (!ok_ || held_.isNull()) return false;
  WriteHeld(lastDelayCentiseconds.value_or(heldDelay_));
  held_ = QImage();
  written_ = QImage();
  int error = 0;
  // Closing writes the trailer; the file is complete only afterwards.
  ok_ = EGifCloseFile(gif_, &error) == GIF_OK && ok_;
  // Cleared so the destructor does not close the file a second time.
  gif_ = nullptr;
  return ok_;
}

QRect GifStreamWriter::ChangedArea() const {
  // The first frame written has nothing to compare with and is sent whole.
  if (written_.isNull()) return held_.rect();
  const std::size_t rowBytes = static_cast<std::size_t>(size_.width()) * sizeof(QRgb);
  int top = 0, bottom = size_.height() - 1;
  auto rowsDiffer = [&](int y) { return std::memcmp(held_.constScanLine(y), written_.constScanLine(y), rowBytes) != 0; };
  while (top <= bottom && !rowsDiffer(top)) ++top;
  // An unchanged frame still shows for its delay: one pixel stands for it.
  if (top > bottom) return QRect(0, 0, 1, 1);
  while (!rowsDiffer(bottom)) --bottom;
  // Left starts at the right edge and right at zero, and each row searches only outside the
  // current span. If the first differing row differs from x 10 to 61, later rows check only x
  // below 10 and above 61.
  int left = size_.width() - 1, right = 0;
  for (int y = top; y <= bottom; ++y) {
    const QRgb* now = reinterpret_cast<const QRgb*>(held_.constScanLine(y));
    const QRgb* before = reinterpret_cast<const QRgb*>(written_.constScanLine(y));
    for (int x = 0; x < left; ++x)
      if (now[x] != before[x]) left = x;
    for (int x = size_.width() - 1; x > right; --x)
      if (now[x] != before[x]) right = x;
  }
  return QRect(QPoint(left, top), QPoint(std::max(left, right), bottom));
}

void GifStreamWriter::WriteHeld(int delayCentiseconds) {
  if (!ok_) return;
  // Shared-palette frames are always written whole.
  const QRect area = shared_ ? held_.rect() : ChangedArea();
  Quantised own;
  if (!shared_) {
    ColourHistogram histogram;
    histogram.Add(held_, area);
    // The local palette is quantised from the changed rectangle's pixels only.
    own = QuantiseColours(histogram);
  }
  const Quantised& quantised = shared_ ? *shared_ : own;
  const ColourMapPtr local = shared_ ? nullptr : ColourMap(own);
  const std::vector<std::uint8_t> indices = IndexPixels(held_, area, quantised);
  // The control extension must come first, then the descriptor with the local map, which is null
  // in shared mode so the global map applies.
  ok_ = PutControl(gif_, shared_.has_value(), delayCentiseconds) &&
        EGifPutImageDesc(gif_, area.x(), area.y(), area.width(), area.height(), false, local.get()) == GIF_OK;
  // Rows are written one per call; the indices are row-major with the area's width as stride.
  for (int y = 0; ok_ && y < area.height(); ++y)
    ok_ = EGifPutLine(gif_, const_cast<GifByteType*>(indices.data()) + static_cast<std::size_t>(y) * area.width(),
                      area.width()) == GIF_OK;
  // The comparison picture is kept only in changed-area mode, the one mode that uses it.
  if (!shared_) written_ = held_;
}

}  // namespace brisknot::gif
