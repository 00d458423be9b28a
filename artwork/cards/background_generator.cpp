/*
 * Turns the colour-free shade maps into table pictures, in seven table colours, with gold-warmed
 * decoration lines. The generator draws each style's map once at the large size and colours it
 * once per colour. It shrinks each coloured picture for the small size and writes every planned
 * file, stopping at the first failed write.
 */
#include "artwork/cards/background_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "artwork/cards/art_plan.h"
#include "artwork/cards/art_writer.h"
#include "artwork/cards/card_sizes.h"
#include "resources/names/background_names.h"

namespace brisknot::cards_art {
namespace {

constexpr std::array<QRgb, 7> kTableColours = {0x1f6e36, 0x7c1f27, 0x97501a, 0x927a1c, 0x1b7282, 0x1d2d69, 0x5a2b76};
constexpr QRgb kGold = 0xd8b862;

// Rounds to the nearest integer and clamps, so shades above 1 can't overflow a channel.
int Channel(float v) { return std::clamp(static_cast<int>(v + 0.5f), 0, 255); }

}  // namespace

// at() throws std::out_of_range for a colour outside 0 to 6.
QColor TableColour(int colour) { return QColor(kTableColours.at(colour)); }

QImage ColourBackground(const ShadeMap& map, int colour) {
  const QColor base = TableColour(colour);
  const QColor gold(kGold);
  // Decoration lines: a light version of the cloth, warmed towards gold.
  const float lineR = 0.5f * gold.red() + 0.5f * std::min(255.0f, base.red() * 2.0f);
  const float lineG = 0.5f * gold.green() + 0.5f * std::min(255.0f, base.green() * 2.0f);
  const float lineB = 0.5f * gold.blue() + 0.5f * std::min(255.0f, base.blue() * 2.0f);
  QImage image(map.size, QImage::Format_RGB32);
  for (int y = 0; y < map.size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < map.size.width(); ++x) {
      const int i = y * map.size.width() + x;
      const float s = map.shade[i], a = map.accent[i];
      // The accent blends linearly from cloth to line colour, and the shade then scales both.
      line[x] = qRgb(Channel((1 - a) * base.red() * s + a * lineR * s),
                     Channel((1 - a) * base.green() * s + a * lineG * s),
                     Channel((1 - a) * base.blue() * s + a * lineB * s));
    }
  }
  return image;
}

bool GenerateBackgrounds(const Options& options) {
  ArtWriter writer(options.at("out"));
  for (int style = 1; style <= resources::kLastBackgroundStyle; ++style) {
    const ShadeMap map = DrawBackgroundDesign(style, kLargeTable);
    for (int colour = 0; colour <= resources::kLastBackgroundColour; ++colour) {
      const QImage large = ColourBackground(map, colour);
      // The small picture is the large one shrunk, so both windows show the same table.
      const QImage small = large.scaled(kSmallTable, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // Each planned file gets the small or large picture according to its size; any failed write
      // ends the whole run with false.
      for (const PlannedPicture& planned : BackgroundPictures(style, colour))
        if (!writer.WriteJpeg(planned.container, planned.name, planned.size == PictureSize::kSmall ? small : large))
          return false;
    }
  }
  std::printf("table backgrounds: %d files\n", writer.FilesWritten());
  return true;
}

}  // namespace brisknot::cards_art
