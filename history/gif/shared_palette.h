#pragma once

// One palette for all frames of an animation, so colours do not flicker from
// frame to frame.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "history/gif/gif_frame.h"

namespace brisknot::gif {

inline constexpr int kPaletteSize = 256;
// The quantiser fills the other 255 entries.
inline constexpr int kTransparentIndex = kPaletteSize - 1;

struct PaletteColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const PaletteColour&) const = default;
};

struct IndexedFrames {
  int width = 0;
  int height = 0;
  // Unused entries stay black.
  std::array<PaletteColour, kPaletteSize> palette{};
  // Palette indices, frame after frame, row after row; pixels less than half
  // opaque get kTransparentIndex.
  std::vector<std::uint8_t> indices;

  std::uint8_t* Row(std::size_t frame, int y) {
    return indices.data() + (frame * height + y) * static_cast<std::size_t>(width);
  }
};

// Nothing when there are no frames, the sizes differ or quantising fails.
std::optional<IndexedFrames> QuantiseFrames(const std::vector<GifFrame>& frames);

}  // namespace brisknot::gif
