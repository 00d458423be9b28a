/*
 * Computes, for each pixel of a table picture, a brightness factor and a strength for the
 * decoration lines, using one of ten pattern functions. Each function gets a position in units
 * where the picture is 500 high, so a larger picture samples the same pattern more densely. The
 * functions share helpers for soft lines, edge darkening and noise grain. Casino and Ornament
 * start from Felt's result and add only their line strength.
 */
#include "artwork/cards/background_designs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "artwork/cards/noise.h"

namespace brisknot::cards_art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Designs work in the 760 x 500 table's units whatever the picture's size, so
// the large picture is the same design drawn finer.
struct Texel {
  float shade = 1;
  float accent = 0;
};
using Design = Texel (*)(float x, float y, float width, float height);

float Grain(float x, float y, std::uint32_t seed) { return FractalNoise(x * 0.9f, y * 0.9f, 2, seed) - 0.5f; }

// Slightly darker towards the edges, as a lamp over the table lights it.
float Vignette(float x, float y, float width, float height) {
  // dx and dy run from -1 at one edge to 1 at the other; the centre keeps 1, and a corner drops to
  // 1 − 0.16·2·0.5 = 0.84.
  const float dx = (x / width - 0.5f) * 2, dy = (y / height - 0.5f) * 2;
  return 1.0f - 0.16f * (dx * dx + dy * dy) * 0.5f;
}

// A soft line of about `width` units along where `distance` is zero.
float Line(float distance, float width) { return std::clamp(1.0f - std::abs(distance) / width, 0.0f, 1.0f); }

float Fract(float v) { return v - std::floor(v); }

Texel Sun(float x, float y, float w, float h) {
  // The bright spot is centred at half the width and 0.4 of the height, with x and y normalised
  // separately; 18 wavy rays fade out with distance.
  const float dx = (x - 0.5f * w) / w, dy = (y - 0.4f * h) / h;
  const float d2 = dx * dx + dy * dy;
  const float angle = std::atan2(dy, dx);
  const float rays = 0.035f * std::sin(18 * angle + 2 * FractalNoise(x / 150, y / 150, 2, 11)) * std::exp(-d2 * 3);
  return {0.78f + 0.42f * std::exp(-d2 * 5) + rays + 0.025f * Grain(x, y, 12), 0};
}

Texel Felt(float x, float y, float w, float h) {
  const float fibres = FractalNoise(x * 0.7f, y * 0.7f, 3, 21) - 0.5f;
  const float clouds = FractalNoise(x / 70, y / 70, 3, 22) - 0.5f;
  return {Vignette(x, y, w, h) * (1.02f + 0.12f * fibres + 0.07f * clouds), 0};
}

Texel Gradient(float x, float y, float w, float h) {
  // t runs from 0 at the top left to 1 at the bottom right, so the shade falls from 1.22 to 0.77.
  const float t = 0.65f * (y / h) + 0.35f * (x / w);
  // A whisper of noise keeps the JPEG from banding.
  return {1.22f - 0.45f * t + 0.012f * Grain(x, y, 31), 0};
}

Texel Cloth(float x, float y, float w, float h) {
  const float period = 2.4f;
  const int cx = static_cast<int>(std::floor(x / period)), cy = static_cast<int>(std::floor(y / period));
  const float fx = Fract(x / period), fy = Fract(y / period);
  // Plain weave: warp and weft take turns on top; each thread is rounded.
  const bool warpOnTop = ((cx + cy) & 1) == 0;
  const float thread = warpOnTop ? std::sin(fx * kPi) : std::sin(fy * kPi);
  const float slub = FractalNoise(warpOnTop ? x / 3 : x / 40, warpOnTop ? y / 40 : y / 3, 2, 41) - 0.5f;
  return {Vignette(x, y, w, h) * (0.9f + 0.14f * thread + 0.08f * slub), 0};
}

Texel Carpet(float x, float y, float w, float h) {
  const float wool = 0.05f * (FractalNoise(x * 1.1f, y * 1.1f, 2, 51) - 0.5f);
  // edge is the distance to the nearest side. Within 34 units of it, the border has lines at 6 and
  // 30 units, and a zigzag is drawn only between 10 and 27 units.
  const float edge = std::min(std::min(x, w - x), std::min(y, h - y));
  // A border of two bands, then a field of diamonds with a rosette in each.
  if (edge < 34) {
    const float band = Line(edge - 6, 1.6f) + Line(edge - 30, 1.6f);
    const float along = (x < 34 || x > w - 34) ? y : x;
    const float zigzag = Line(std::abs(Fract(along / 16) - 0.5f) * 16 - (edge - 10) * 0.8f, 1.3f) * (edge > 10 && edge < 27);
    return {0.82f + wool, std::min(1.0f, 0.55f * band + 0.45f * zigzag)};
  }
  const float size = 46;
  // u and v are coordinates turned 45° about the centre in steps of 46 units. The larger of |du|
  // and |dv| is therefore a diamond-shaped distance, with the outline of each diamond at 0.42.
  const float u = (x - w / 2 + y - h / 2) / size, v = (x - w / 2 - y + h / 2) / size;
  const float du = Fract(u) - 0.5f, dv = Fract(v) - 0.5f;
  const float diamond = std::max(std::abs(du), std::abs(dv));
  const float rosette = std::hypot(du, dv);
  float shade = diamond > 0.42f ? 0.9f : 1.04f;
  if (rosette < 0.16f) shade = 1.12f;
  const float lines = Line(diamond - 0.42f, 0.03f) * 0.5f + Line(rosette - 0.16f, 0.025f) * 0.35f;
  return {shade + wool, lines};
}

Texel Wood(float x, float y, float, float) {
  // Floor boards: rows of planks, each row cut into boards at its own places.
  const float plankHeight = 62, boardLength = 380;
  const int plank = static_cast<int>(std::floor(y / plankHeight));
  // Each plank row is shifted along by its own random fraction of a board length, so board joints
  // in neighbouring rows don't line up. Each board also gets its own grain offset and tone.
  const float along = x + LatticeValue(plank, 0, 61) * boardLength;
  const int board = static_cast<int>(std::floor(along / boardLength));
  const float shift = LatticeValue(plank, board, 66) * 900;
  const float py = Fract(y / plankHeight), bx = Fract(along / boardLength);
  const float warp = 7 * FractalNoise((x + shift) / 160, y / 25, 3, 62);
  const float rings = 0.5f + 0.5f * std::sin((y + warp + shift) * 0.55f + 3 * FractalNoise((x + shift) / 90, y / 9, 2, 63));
  const float fibre = FractalNoise((x + shift) / 18, y * 1.5f, 2, 64) - 0.5f;
  // The distance to the nearest plank edge or board end becomes a 1.3-unit groove that darkens the
  // wood by up to 45%.
  const float joint = std::max(Line(std::min(py, 1 - py) * plankHeight, 1.3f), Line(std::min(bx, 1 - bx) * boardLength, 1.3f));
  const float boardTone = 0.1f * (LatticeValue(plank, board, 65) - 0.5f);
  return {(0.82f + 0.16f * rings + 0.1f * fibre + boardTone) * (1 - 0.45f * joint), 0};
}

Texel Casino(float x, float y, float w, float h) {
  Texel felt = Felt(x, y, w, h);
  // The printed arc of a card table: two thin lines around the players' side.
  const float rx = w * 0.42f, ry = h * 0.55f;
  // The arc is an ellipse centred at half the width and 0.12 of the height, with radii 0.42w and
  // 0.55h. r = 1 lies on it, with a second line at r = 1.06.
  const float dx = (x - w / 2) / rx, dy = (y - h * 0.12f) / ry;
  const float r = std::sqrt(dx * dx + dy * dy);
  const float arc = Line((r - 1.0f) * ry, 1.4f) + Line((r - 1.06f) * ry, 0.9f);
  // The angle times 24 / π gives 48 repeats around the ellipse, so 48 dots sit on r = 1.12. Only
  // those below the ellipse centre are kept.
  const float dots = Line(std::hypot(Fract(std::atan2(dy, dx) * 24 / kPi) - 0.5f, (r - 1.12f) * ry / 3), 0.22f);
  felt.accent = std::min(1.0f, 0.6f * arc + 0.5f * dots * (y > h * 0.12f));
  return felt;
}

Texel Pattern(float x, float y, float w, float h) {
  const float cell = 44;
  const float row = std::floor(y / cell);
  // Odd rows of 44-unit cells shift half a cell. fx and fy run from −0.5 to 0.5 within each cell.
  const float fx = Fract(x / cell + 0.5f * std::fmod(row, 2.0f)) - 0.5f, fy = Fract(y / cell) - 0.5f;
  const float r = std::hypot(fx, fy), angle = std::atan2(fy, fx);
  // The four-lobed petal radius ranges from 0.32 at the lobe tips down to 0.032 between them.
  const float petals = 0.32f * (0.55f + 0.45f * std::cos(4 * angle));
  float shade = r < petals ? 1.08f : 0.97f;
  if (r < 0.06f) shade = 0.92f;
  const float corner = Line(std::hypot(std::abs(fx) - 0.5f, std::abs(fy) - 0.5f) - 0.07f, 0.03f);
  return {Vignette(x, y, w, h) * (shade + 0.02f * Grain(x, y, 81)), 0.25f * corner + 0.2f * Line(r - petals, 0.02f)};
}

Texel Silk(float x, float y, float w, float h) {
  // Soft folds: a sheen that runs diagonally and bends with the cloth.
  const float flow = 4.0f * FractalNoise(x / 180, y / 180, 3, 91);
  const float sheen = 0.5f + 0.5f * std::sin(x * 0.02f + y * 0.012f + flow);
  const float threads = 0.012f * std::sin(y * 2.6f);
  return {Vignette(x, y, w, h) * (0.88f + 0.22f * sheen * sheen + threads), 0};
}

Texel Ornament(float x, float y, float w, float h) {
  Texel base = Felt(x, y, w, h);
  // Overlapping circles on a square grid: the classic interlaced rosette lattice.
  const float period = 40;
  // In each 40-unit cell, circles of radius 20 around the four corners and the centre overlap into
  // the interlaced lattice. Within 16 units of the edge a two-line frame replaces the lattice.
  const float fx = Fract(x / period) * period, fy = Fract(y / period) * period;
  float lines = 0;
  for (float cx : {0.0f, period})
    for (float cy : {0.0f, period}) lines = std::max(lines, Line(std::hypot(fx - cx, fy - cy) - period / 2, 0.9f));
  lines = std::max(lines, Line(std::hypot(fx - period / 2, fy - period / 2) - period / 2, 0.9f));
  const float edge = std::min(std::min(x, w - x), std::min(y, h - y));
  const float frame = Line(edge - 8, 1.5f) + Line(edge - 13, 0.9f);
  base.accent = edge < 16 ? std::min(1.0f, frame) : 0.28f * lines;
  return base;
}

constexpr Design kDesigns[] = {Sun, Felt, Gradient, Cloth, Carpet, Wood, Casino, Pattern, Silk, Ornament};

}  // namespace

ShadeMap DrawBackgroundDesign(int style, QSize size) {
  // An out-of-range style is clamped, so 0 gives Sun and 12 gives Ornament.
  const Design design = kDesigns[std::clamp(style, 1, 10) - 1];
  ShadeMap map{size, std::vector<float>(size.width() * size.height()), std::vector<float>(size.width() * size.height())};
  // Example: a picture 250 pixels high gives unit 2, so pixel (0, 0) samples the design at (1, 1).
  const float unit = 500.0f / size.height();
  const float width = size.width() * unit, height = 500.0f;
  for (int py = 0; py < size.height(); ++py) {
    for (int px = 0; px < size.width(); ++px) {
      const Texel t = design((px + 0.5f) * unit, (py + 0.5f) * unit, width, height);
      const int i = py * size.width() + px;
      map.shade[i] = t.shade;
      map.accent[i] = t.accent;
    }
  }
  return map;
}

}  // namespace brisknot::cards_art
