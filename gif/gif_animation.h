#pragma once

// Writes an animation held in memory as a looping GIF89a with one palette
// shared by all frames and a delay per frame.

#include <optional>
#include <string>
#include <vector>

#include "gif/gif_frame.h"

namespace brisknot::gif {

// The GIF file's bytes, or nothing when there are no frames, the sizes differ
// or the encoder fails. Pixels less than half opaque become transparent.
std::optional<std::string> EncodeGifAnimation(const std::vector<GifFrame>& frames);

}  // namespace brisknot::gif
