#pragma once

// The palette of a GIF frame: 255 colours and the transparent entry.

#include <array>
#include <cstdint>

namespace brisknot::gif {

inline constexpr int kPaletteSize = 256;
// The quantiser fills the other 255 entries.
inline constexpr int kTransparentIndex = kPaletteSize - 1;

struct PaletteColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const PaletteColour&) const = default;
};

}  // namespace brisknot::gif
