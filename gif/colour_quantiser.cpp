/*
 * Reduces pictures to an indexed palette by median cut. ColourHistogram::Add counts opaque pixels
 * into 15-bit bins that also sum their colours. QuantiseColours lists the occupied bins in one
 * vector, treats each box as a range of it, and keeps splitting the box that scores highest on
 * pixels times width at its pixel median. Each box then becomes one palette entry with the mean
 * colour of its pixels. IndexPixels maps each pixel through its bin to that entry.
 */
#include "gif/colour_quantiser.h"

#include <algorithm>

namespace brisknot::gif {
namespace {

// Channel 0 is red in bits 10 to 14, 1 is green in bits 5 to 9 and 2 is blue in bits 0 to 4,
// matching BinOf; bin 0x7C1F gives red 31, green 0 and blue 31.
int Channel(int bin, int channel) { return (bin >> (10 - 5 * channel)) & 31; }

// A run of the occupied bins, all sharing one palette entry.
struct Box {
  // Indices into the one shared bins vector, half-open, not bin numbers.
  std::size_t begin = 0, end = 0;
  std::uint64_t pixels = 0;
  int widestChannel = 0;
  // Zero means every bin in the box is the same colour; since bins are distinct, such a box holds
  // one bin and cannot be split.
  int width = 0;  // of the widest channel, in bin steps
};

Box Measure(const std::vector<int>& bins, std::size_t begin, std::size_t end,
            const std::vector<ColourHistogram::Bin>& counts) {
  Box box{begin, end};
  // Low starts at the top and high at zero, so each bin pulls them towards its own values.
  std::array<int, 3> low = {31, 31, 31}, high = {0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    box.pixels += counts[bins[i]].count;
    for (int c = 0; c < 3; ++c) {
      low[c] = std::min(low[c], Channel(bins[i], c));
      high[c] = std::max(high[c], Channel(bins[i], c));
    }
  }
  // Only a strictly wider channel replaces the current one, so on equal widths the lower channel
  // wins, red before green before blue.
  for (int c = 0; c < 3; ++c)
    if (high[c] - low[c] > box.width) box.width = high[c] - low[c], box.widestChannel = c;
  return box;
}

// Splits the box at the pixel median of its widest channel.
std::pair<Box, Box> Split(std::vector<int>& bins, const Box& box, const std::vector<ColourHistogram::Bin>& counts) {
  const int c = box.widestChannel;
  // The sort touches only this box's range, so the ranges of the other boxes stay valid.
  std::sort(bins.begin() + box.begin, bins.begin() + box.end,
            [c](int a, int b) { return Channel(a, c) < Channel(b, c); });
  std::uint64_t below = 0;
  // The cut starts one past begin and the loop stops before the last bin, so both halves keep at
  // least one bin. With counts 1, 1 and 10 (total 12), the half is never reached, the cut lands
  // before the last bin, and the halves hold two bins and one.
  std::size_t cut = box.begin + 1;
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    below += counts[bins[i]].count;
    cut = i + 1;
    if (below * 2 >= box.pixels) break;
  }
  return {Measure(bins, box.begin, cut, counts), Measure(bins, cut, box.end, counts)};
}

}  // namespace

ColourHistogram::ColourHistogram() : bins_(kBinCount) {}

void ColourHistogram::Add(const QImage& image, const QRect& area) {
  const bool alpha = image.hasAlphaChannel();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = row[x];
      // Pixels with alpha under 128 are skipped, and only images with an alpha channel are tested.
      if (alpha && qAlpha(pixel) < 128) continue;
      // The colour sums are kept so the palette can use the true mean of the pixels rather than
      // the centre of the bin.
      Bin& bin = bins_[BinOf(pixel)];
      ++bin.count;
      bin.red += qRed(pixel);
      bin.green += qGreen(pixel);
      bin.blue += qBlue(pixel);
    }
  }
}

Quantised QuantiseColours(const ColourHistogram& histogram) {
  const auto& counts = histogram.bins();
  std::vector<int> bins;
  for (int i = 0; i < kBinCount; ++i)
    if (counts[i].count > 0) bins.push_back(i);
  Quantised result;
  // Every bin, counted or not, maps to entry 0 until a box claims it.
  result.indexOfBin.assign(kBinCount, 0);
  // With no counted pixels, colours stays 0 and the palette stays black.
  if (bins.empty()) return result;

  std::vector<Box> boxes = {Measure(bins, 0, bins.size(), counts)};
  // The loop stops at 255 boxes, so entry 255 stays free for kTransparentIndex.
  while (static_cast<int>(boxes.size()) < kPaletteSize - 1) {
    // The widest box holding most pixels is split next.
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      // The pair puts any box that can be split above any box that cannot, then ranks by pixels
      // times width; a box of 100 pixels and width 4 (400) is split before one of 300 pixels and
      // width 1 (300).
      return std::make_pair(a.width > 0, a.pixels * a.width) < std::make_pair(b.width > 0, b.pixels * b.width);
    });
    // Once the best box has width zero, every box is a single bin and nothing is left to split.
    if (widest->width == 0) break;
    auto [first, second] = Split(bins, *widest, counts);
    *widest = first;
    boxes.push_back(second);
  }

  for (std::size_t b = 0; b < boxes.size(); ++b) {
    std::uint64_t red = 0, green = 0, blue = 0;
    for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
      red += counts[bins[i]].red;
      green += counts[bins[i]].green;
      blue += counts[bins[i]].blue;
      result.indexOfBin[bins[i]] = static_cast<std::uint8_t>(b);
    }
    // Each box holds at least one bin with a nonzero count, so n is never zero.
    const std::uint64_t n = boxes[b].pixels;
    // Adding n / 2 before dividing rounds to the nearest value: a red sum of 401 over 2 pixels
    // gives 201.
    result.palette[b] = {static_cast<std::uint8_t>((red + n / 2) / n), static_cast<std::uint8_t>((green + n / 2) / n),
                         static_cast<std::uint8_t>((blue + n / 2) / n)};
  }
  result.colours = static_cast<int>(boxes.size());
  return result;
}

std::vector<std::uint8_t> IndexPixels(const QImage& image, const QRect& area, const Quantised& quantised) {
  std::vector<std::uint8_t> indices;
  // One index per pixel, row after row, with no padding between rows.
  indices.reserve(static_cast<std::size_t>(area.width()) * area.height());
  const bool alpha = image.hasAlphaChannel();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = row[x];
      indices.push_back(alpha && qAlpha(pixel) < 128 ? kTransparentIndex : quantised.indexOfBin[BinOf(pixel)]);
    }
  }
  return indices;
}

}  // namespace brisknot::gif
