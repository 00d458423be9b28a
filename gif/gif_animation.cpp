/*
 * Encodes frames held in memory into a looping GIF. One histogram over all frames gives a shared
 * palette, and a GifStreamWriter built with that palette writes every frame whole into a string.
 */
#include "gif/gif_animation.h"

#include "gif/gif_stream.h"

namespace brisknot::gif {

std::optional<std::string> EncodeGifAnimation(const std::vector<GifFrame>& frames) {
  if (frames.empty() || frames.front().image.isNull()) return std::nullopt;
  const QSize size = frames.front().image.size();
  // One palette for all frames, so colours do not flicker from frame to frame.
  ColourHistogram histogram;
  for (const GifFrame& frame : frames) {
    // A frame of another size aborts before anything is written.
    if (frame.image.size() != size) return std::nullopt;
    // Add reads scanlines as 32-bit QRgb, so each frame is converted first.
    histogram.Add(frame.image.convertToFormat(QImage::Format_ARGB32), frame.image.rect());
  }
  std::string bytes;
  GifStreamWriter writer(
      size,
      [&bytes](std::string_view data) {
        bytes.append(data);
        // Appending to a string does not report failure, so the sink always succeeds.
        return true;
      },
      QuantiseColours(histogram));
  for (const GifFrame& frame : frames)
    if (!writer.Add(frame.image, frame.delayCentiseconds)) return std::nullopt;
  if (!writer.Finish()) return std::nullopt;
  return bytes;
}

}  // namespace brisknot::gif
