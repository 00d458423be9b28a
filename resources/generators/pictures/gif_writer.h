#pragma once

// Writes an animation as a looping GIF89a with one palette shared by all
// frames (so colours do not flicker between frames) and a delay per frame.

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace brisknot::art {

struct GifFrame {
  QImage image;              // every frame has the first frame's size
  int delayCentiseconds = 10;
};

// The GIF file's bytes, or nothing when there are no frames, the sizes differ
// or the encoder fails. Pixels less than half opaque become transparent.
std::optional<std::string> EncodeGifAnimation(const std::vector<GifFrame>& frames);

}  // namespace brisknot::art
