#pragma once

// Our own colour reduction for GIF frames: the colours of a picture counted
// at five bits a channel, split by median cut into at most 255 boxes, each box
// one palette entry with the mean colour of its pixels.

#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

#include "gif/shared_palette.h"

namespace brisknot::gif {

class ColourHistogram {
 public:
  ColourHistogram();
  // Counts the pixels of `area` that are at least half opaque; `image` is
  // Format_ARGB32 or Format_RGB32.
  void Add(const QImage& image, const QRect& area);

  struct Bin {
    std::uint32_t count = 0;
    std::uint64_t red = 0, green = 0, blue = 0;
  };
  const std::vector<Bin>& bins() const { return bins_; }

 private:
  std::vector<Bin> bins_;
};

inline constexpr int kBinCount = 1 << 15;
inline int BinOf(QRgb pixel) { return (qRed(pixel) >> 3) << 10 | (qGreen(pixel) >> 3) << 5 | qBlue(pixel) >> 3; }

struct Quantised {
  std::array<PaletteColour, kPaletteSize> palette{};  // unused entries black
  int colours = 0;                                    // entries in use, at most kPaletteSize - 1
  std::vector<std::uint8_t> indexOfBin;               // kBinCount entries
};

// A palette for the counted colours and the entry of every counted bin.
Quantised QuantiseColours(const ColourHistogram& histogram);

// The palette indices of `area`, row after row; pixels less than half opaque
// get kTransparentIndex.
std::vector<std::uint8_t> IndexPixels(const QImage& image, const QRect& area, const Quantised& quantised);

}  // namespace brisknot::gif
