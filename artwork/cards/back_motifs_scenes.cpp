// Small landscapes for the "Places" backs.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "artwork/cards/back_drawing.h"
#include "artwork/cards/back_motifs.h"
#include "artwork/cards/noise.h"

namespace brisknot::cards_art {
namespace {

void Sky(QPainter& p, const QRectF& panel, QColor top, QColor horizon, double horizonY) {
  // The gradient runs from the panel top to horizonY. Below the horizon, the gradient's default
  // pad spread keeps the horizon colour.
  QLinearGradient sky(QPointF(0, panel.top()), QPointF(0, horizonY));
  sky.setColorAt(0, top);
  sky.setColorAt(1, horizon);
  p.fillRect(panel, sky);
}

void Glow(QPainter& p, QPointF c, double r, QColor colour) {
  // A halo out to 3.5 r fades from alpha 110 to fully clear, with a solid disc of radius r on top
  // of it.
  QRadialGradient halo(c, r * 3.5);
  QColor clear = colour;
  clear.setAlpha(0);
  QColor soft = colour;
  soft.setAlpha(110);
  halo.setColorAt(0, soft);
  halo.setColorAt(1, clear);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, r * 3.5, r * 3.5);
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
}

// Sixty dots at Scatter positions for the given seed, spread across the width and from the panel
// top down to belowY.
void Stars(QPainter& p, const QRectF& panel, double belowY, std::uint32_t seed) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 240, 220));
  for (int k = 0; k < 60; ++k) {
    const QPointF at(panel.left() + Scatter(k, 0, seed) * panel.width(),
                     panel.top() + Scatter(k, 1, seed) * (belowY - panel.top()));
    // Both radii use the same Scatter value, so each star stays round.
    p.drawEllipse(at, 0.4 + 0.5 * Scatter(k, 2, seed), 0.4 + 0.5 * Scatter(k, 2, seed));
  }
}

// A mountain or hill line: noise along x, filled down to the panel's bottom.
void Ridge(QPainter& p, const QRectF& panel, double baseY, double height, double roughness, std::uint32_t seed,
           QColor colour) {
  QPainterPath ridge;
  // The path starts 1 px left of and below the panel and ends 1 px right of and below it, so no
  // sliver of sky shows at the sides or bottom.
  ridge.moveTo(panel.left() - 1, panel.bottom() + 1);
  for (double x = panel.left() - 1; x <= panel.right() + 1; x += 1) {
    // Noise is sampled along x only, at a fixed y of 0.5; roughness scales x, so smaller values
    // give broader shapes.
    const float n = FractalNoise(static_cast<float>(x * roughness), 0.5f, 4, seed);
    // Noise n maps to baseY - height*(1.6n - 0.3): n = 0.5 rises 0.5 height above baseY, and n = 0
    // dips 0.3 height below it.
    ridge.lineTo(x, baseY - height * (n * 1.6 - 0.3));
  }
  ridge.lineTo(panel.right() + 1, panel.bottom() + 1);
  ridge.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(ridge);
}

void Water(QPainter& p, const QRectF& panel, double fromY, QColor top, QColor bottom, QColor sparkle, double sparkleX) {
  QLinearGradient sea(QPointF(0, fromY), QPointF(0, panel.bottom()));
  sea.setColorAt(0, top);
  sea.setColorAt(1, bottom);
  p.fillRect(QRectF(panel.left(), fromY, panel.width(), panel.bottom() - fromY), sea);
  p.setPen(QPen(sparkle, 0.9, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 14; ++k) {
    // Fourteen sparkle strokes. Their spacing grows as k*k*0.45 and their half-length by 1.4 per
    // stroke, so the last (k = 13) lies about 79 px below fromY and is about 40 px long.
    const double y = fromY + 3 + k * k * 0.45;
    const double half = 2 + k * 1.4;
    // Seed 91 is fixed, so every scene gets the same sideways wobble.
    const double shift = (Scatter(k, 3, 91) - 0.5) * 8;
    p.drawLine(QPointF(sparkleX + shift - half, y), QPointF(sparkleX + shift + half, y));
  }
}

void Pine(QPainter& p, QPointF base, double height, QColor colour) {
  QPolygonF tree;
  // The half-width of the bottom tier is 0.36 of the height.
  const double w = height * 0.36;
  // The outline goes up the left of the trunk, out and in along three tiers to the apex, then back
  // down the right in reverse tier order, so the polygon never crosses itself.
  tree << base + QPointF(-w * 0.12, 0) << base + QPointF(-w * 0.12, -height * 0.12);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 12%, 38% and 64% of the height and narrow to 100%, 73% and 46% of the full
    // half-width. Each tier's inner point is 0.2 of the height higher.
    const double y = -height * (0.12 + tier * 0.26), scale = 1 - tier * 0.27;
    tree << base + QPointF(-w * scale, y) << base + QPointF(-w * scale * 0.35, y - height * 0.2);
  }
  tree << base + QPointF(0, -height);
  for (int tier = 2; tier >= 0; --tier) {
    const double y = -height * (0.12 + tier * 0.26), scale = 1 - tier * 0.27;
    tree << base + QPointF(w * scale * 0.35, y - height * 0.2) << base + QPointF(w * scale, y);
  }
  tree << base + QPointF(w * 0.12, -height * 0.12) << base + QPointF(w * 0.12, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tree);
}

void Skyline(QPainter& p, const QRectF& panel, double baseY, QColor colour, QColor windows) {
  // Buildings are laid left to right, 0.8 px apart, starting 2 px left of the panel, until x
  // passes the right edge.
  double x = panel.left() - 2;
  int k = 0;
  while (x < panel.right()) {
    // Width is 9 plus 10 times Scatter and height is 18 plus 45 times Scatter, both from seed 71.
    const double w = 9 + 10 * Scatter(k, 0, 71), h = 18 + 45 * Scatter(k, 1, 71);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each block extends 40 px below baseY, so its bottom is hidden under whatever is drawn
    // afterwards, such as the water in NightCity.
    p.drawRect(QRectF(x, baseY - h, w, h + 40));
    // Every fourth building, starting with k = 1, gets a thin 10 px mast.
    if (k % 4 == 1) p.drawRect(QRectF(x + w / 2 - 0.6, baseY - h - 10, 1.2, 10));
    p.setBrush(windows);
    for (double wy = baseY - h + 3; wy < baseY - 2; wy += 4.5)
      for (double wx = x + 2; wx < x + w - 2; wx += 3.5)
        if (Scatter(static_cast<int>(wx * 3), static_cast<int>(wy * 3), 72) > 0.55) p.drawRect(QRectF(wx, wy, 1.4, 2));
    x += w + 0.8;
    ++k;
  }
}

void SailBoat(QPainter& p, QPointF at, QColor colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  QPolygonF hull, sail;
  // The hull is a trapezoid 24 px wide at the deck and 16 px at the keel; the main sail is right
  // of the mast and the jib left of it.
  hull << at + QPointF(-12, 0) << at + QPointF(12, 0) << at + QPointF(8, 4) << at + QPointF(-8, 4);
  sail << at + QPointF(0, -1) << at + QPointF(0, -26) << at + QPointF(10, -3);
  p.drawPolygon(hull);
  p.drawPolygon(sail);
  QPolygonF jib;
  jib << at + QPointF(-1, -2) << at + QPointF(-1, -22) << at + QPointF(-9, -3);
  p.drawPolygon(jib);
}

void Palm(QPainter& p, QPointF base, double height, QColor colour) {
  p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The crown sits a quarter of the height to the right of the base, and the trunk bends through a
  // control point near the base.
  const QPointF top = base + QPointF(height * 0.25, -height);
  QPainterPath trunk;
  trunk.moveTo(base);
  trunk.quadTo(base + QPointF(height * 0.02, -height * 0.6), top);
  p.drawPath(trunk);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int k = 0; k < 7; ++k) {
    // Frond angles run from -0.05 pi to -0.95 pi, across the upper half circle.
    const double a = -std::numbers::pi * (0.05 + k * 0.15);
    // The vertical reach is 0.25 h up plus 0.12 h down, so the side fronds droop. k = 0 ends about
    // 0.08 h below the crown, and k = 3, pointing straight up, ends 0.13 h above it.
    const QPointF tip = top + QPointF(std::cos(a) * height * 0.45, std::sin(a) * height * 0.25 + height * 0.12);
    p.drawPath(LeafPath(top, tip, 4));
  }
}

void House(QPainter& p, QPointF base, double w, QColor wall, QColor roof, QColor light) {
  p.setPen(Qt::NoPen);
  p.setBrush(wall);
  // The wall is 0.6 w high plus 1 px more, so it meets the ground. The roof overhangs it by 0.12 w
  // on each side.
  p.drawRect(QRectF(base.x() - w / 2, base.y() - w * 0.6, w, w * 0.6 + 1));
  p.setBrush(roof);
  QPolygonF top;
  top << base + QPointF(-w * 0.62, -w * 0.6) << base + QPointF(0, -w * 1.05) << base + QPointF(w * 0.62, -w * 0.6);
  p.drawPolygon(top);
  p.setBrush(light);
  p.drawRect(QRectF(base.x() - w * 0.15, base.y() - w * 0.42, w * 0.3, w * 0.22));
}

void Sunset(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.6;
  Sky(p, r, QColor(0x3b, 0x2a, 0x6e), QColor(0xf7, 0x8b, 0x3a), horizon);
  // The sun is centred 6 px above the horizon, and the water painted next covers its lower 8 px,
  // so it sits half set on the sea.
  Glow(p, QPointF(r.center().x(), horizon - 6), 14, QColor(0xff, 0xd2, 0x6a));
  Water(p, r, horizon, QColor(0xc8, 0x6a, 0x3c), QColor(0x2a, 0x22, 0x50), QColor(0xff, 0xd8, 0x8a), r.center().x());
  // The boat is 28% across and 14 px below the horizon, drawn over the water and its sparkle.
  SailBoat(p, QPointF(r.left() + r.width() * 0.28, horizon + 14), QColor(0x1a, 0x14, 0x2a));
}

void Mountains(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.55;
  Sky(p, r, QColor(0x2f, 0x6f, 0xc0), QColor(0xc8, 0xe4, 0xf6), horizon);
  // The far pale range comes first, then a lower and nearer range with higher roughness.
  Ridge(p, r, horizon - 10, 60, 0.018, 5, QColor(0x8a, 0x9c, 0xc0));
  Ridge(p, r, horizon + 2, 26, 0.03, 6, QColor(0x4c, 0x6e, 0x8e));
  // The lake starts 30 px below the horizon and hides the foot of the nearer ridge.
  Water(p, r, horizon + 30, QColor(0x5a, 0x8c, 0xb8), QColor(0x1e, 0x46, 0x6e), QColor(255, 255, 255, 120), r.center().x());
  // Nine pines spaced width/8 apart, so the first stands on the left edge and the last on the
  // right. Each is 24 plus 14 times Scatter tall, from seed 3.
  for (int k = 0; k < 9; ++k)
    Pine(p, QPointF(r.left() + k * r.width() / 8, horizon + 32), 24 + 14 * Scatter(k, 0, 3), QColor(0x15, 0x3a, 0x26));
}

void NightCity(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.72;
  Sky(p, r, QColor(0x06, 0x0b, 0x2a), QColor(0x2c, 0x3a, 0x7a), horizon);
  // Stars stop 40 px above the horizon, and taller buildings drawn afterwards cover any stars
  // behind them.
  Stars(p, r, horizon - 40, 17);
  Glow(p, QPointF(r.right() - 30, r.top() + 32), 9, QColor(0xf4, 0xf0, 0xd8));
  Skyline(p, r, horizon, QColor(0x0c, 0x10, 0x22), QColor(0xff, 0xd8, 0x6a));
  // Water from the horizon down hides the 40 px extensions of the buildings.
  Water(p, r, horizon, QColor(0x1a, 0x22, 0x4a), QColor(0x05, 0x08, 0x18), QColor(0xff, 0xd8, 0x6a, 120), r.center().x());
}

void Desert(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.62;
  Sky(p, r, QColor(0x4a, 0x86, 0xc8), QColor(0xf6, 0xd8, 0x9a), horizon);
  Glow(p, QPointF(r.left() + 32, r.top() + 40), 11, QColor(0xff, 0xf2, 0xc0));
  // Each pyramid is 0.62 w tall. The lit left face and the shaded right face meet 0.1 w right of
  // the apex, so both faces show.
  const auto pyramid = [&](double x, double w, QColor lit, QColor shade) {
    QPolygonF left, right;
    left << QPointF(x - w / 2, horizon + 2) << QPointF(x, horizon - w * 0.62) << QPointF(x + w * 0.1, horizon + 2);
    right << QPointF(x + w * 0.1, horizon + 2) << QPointF(x, horizon - w * 0.62) << QPointF(x + w / 2, horizon + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(left);
    p.setBrush(shade);
    p.drawPolygon(right);
  };
  // The larger pyramid goes first, then the smaller one; the two dune ridges painted afterwards
  // hide both bases.
  pyramid(r.left() + r.width() * 0.7, 70, QColor(0xe2, 0xb4, 0x6a), QColor(0xa8, 0x7a, 0x3e));
  pyramid(r.left() + r.width() * 0.33, 46, QColor(0xe2, 0xb4, 0x6a), QColor(0xa8, 0x7a, 0x3e));
  Ridge(p, r, horizon + 14, 10, 0.02, 8, QColor(0xe8, 0xc0, 0x78));
  Ridge(p, r, horizon + 40, 14, 0.015, 9, QColor(0xd4, 0xa0, 0x58));
}

void Island(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.58;
  Sky(p, r, QColor(0x1e, 0x9c, 0xd6), QColor(0xd8, 0xf4, 0xf4), horizon);
  Glow(p, QPointF(r.right() - 34, r.top() + 36), 10, QColor(0xff, 0xf6, 0xd0));
  // The sparkle lines up under the sun at r.right() - 34.
  Water(p, r, horizon, QColor(0x38, 0xc8, 0xc8), QColor(0x0c, 0x5a, 0x8c), QColor(255, 255, 255, 150), r.right() - 34);
  QPainterPath island;
  island.moveTo(r.left() - 2, horizon + 40);
  // closeSubpath joins the curve's ends with a straight chord at horizon + 40. The quadratic with
  // its control at horizon + 10 peaks at horizon + 25, which gives a sand bank 15 px high.
  island.quadTo(r.left() + r.width() * 0.35, horizon + 10, r.left() + r.width() * 0.75, horizon + 40);
  island.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xd8, 0x98));
  p.drawPath(island);
  // The taller palm stands behind, and the smaller one stands to its right, both on the sand.
  Palm(p, QPointF(r.left() + r.width() * 0.3, horizon + 26), 70, QColor(0x1c, 0x4a, 0x2a));
  Palm(p, QPointF(r.left() + r.width() * 0.45, horizon + 30), 50, QColor(0x24, 0x5c, 0x32));
}

void Lighthouse(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.62;
  Sky(p, r, QColor(0x1a, 0x24, 0x52), QColor(0xe0, 0x8a, 0x6a), horizon);
  Stars(p, r, horizon - 60, 23);
  Water(p, r, horizon, QColor(0x3a, 0x3e, 0x6a), QColor(0x0c, 0x12, 0x2a), QColor(0xff, 0xe0, 0xa0, 130), r.center().x() + 10);
  const QPointF base(r.left() + r.width() * 0.3, horizon + 8);
  QPolygonF cliff;
  // The cliff rises from the bottom-left to just above the horizon, runs under the tower, and
  // drops to the bottom halfway across.
  cliff << QPointF(r.left() - 2, r.bottom()) << QPointF(r.left() - 2, horizon - 8) << base + QPointF(16, -2)
        << base + QPointF(30, 22) << QPointF(r.left() + r.width() * 0.5, r.bottom());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x16, 0x12, 0x1e));
  p.drawPolygon(cliff);
  QPolygonF beam;
  // A translucent beam from the lamp, 62 px up, to two points beyond the right edge, widening away
  // from the lamp.
  beam << base + QPointF(0, -62) << QPointF(r.right() + 5, horizon - 95) << QPointF(r.right() + 5, horizon - 60);
  p.setBrush(QColor(0xff, 0xf0, 0xb0, 70));
  p.drawPolygon(beam);
  QPolygonF tower;
  // The tower tapers from 14 px wide at its foot to 9 px wide at 56 px up.
  tower << base + QPointF(-7, -4) << base + QPointF(-4.5, -56) << base + QPointF(4.5, -56) << base + QPointF(7, -4);
  p.setBrush(QColor(0xf2, 0xee, 0xe6));
  p.drawPolygon(tower);
  p.setBrush(QColor(0xb8, 0x2a, 0x2a));
  // Three red bands 16 px apart, each 1.6 px narrower than the one below, following the taper.
  for (int k = 0; k < 3; ++k) p.drawRect(QRectF(base.x() - 6.5 + k * 0.8, base.y() - 16 - k * 16, 13 - k * 1.6, 6));
  // The lamp glow is drawn last, at the beam's origin, so it sits on top of the tower and the
  // beam.
  Glow(p, base + QPointF(0, -62), 3.5, QColor(0xff, 0xf0, 0xa0));
}

void WinterVillage(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.6;
  Sky(p, r, QColor(0x0e, 0x1a, 0x44), QColor(0x5a, 0x6e, 0xa8), horizon);
  Stars(p, r, horizon - 20, 31);
  Glow(p, QPointF(r.left() + 30, r.top() + 30), 8, QColor(0xf0, 0xf0, 0xff));
  Ridge(p, r, horizon, 16, 0.02, 12, QColor(0xc8, 0xd4, 0xf0));
  // Houses are 34 px apart, with every second one 10 px lower; the snow ridge drawn afterwards
  // covers the feet of the lower ones.
  for (int k = 0; k < 4; ++k)
    House(p, QPointF(r.left() + 20 + k * 34, horizon + 18 + (k % 2) * 10), 20, QColor(0x6a, 0x3e, 0x2a),
          QColor(0xf4, 0xf6, 0xff), QColor(0xff, 0xc8, 0x50));
  Ridge(p, r, horizon + 40, 8, 0.03, 13, QColor(0xee, 0xf2, 0xff));
  // Four pines 42 px apart along the front.
  for (int k = 0; k < 4; ++k)
    Pine(p, QPointF(r.left() + 8 + k * 42, horizon + 66), 26, QColor(0x1e, 0x40, 0x38));
}

void Castle(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.58;
  Sky(p, r, QColor(0x5a, 0x3c, 0x8a), QColor(0xf2, 0xb0, 0x8a), horizon);
  // The sun sits low on the right, above the water sparkle at the same x.
  Glow(p, QPointF(r.right() - 30, horizon - 40), 9, QColor(0xff, 0xe8, 0xc0));
  const QColor stone(0x2a, 0x1e, 0x3a);
  Ridge(p, r, horizon - 4, 14, 0.02, 15, stone.lighter(130));
  const double cx = r.center().x();
  p.setPen(Qt::NoPen);
  p.setBrush(stone);
  // The curtain wall is 60 by 32, with its top at horizon - 30.
  p.drawRect(QRectF(cx - 30, horizon - 30, 60, 32));
  for (const double tx : {-34.0, -8.0, 22.0}) {
    // The middle tower (-8) is 58 tall and the outer two are 44. Each is 12 wide, with a pointed
    // roof 16 px high.
    const double h = tx == -8.0 ? 58 : 44;
    p.drawRect(QRectF(cx + tx, horizon - h, 12, h));
    QPolygonF roof;
    roof << QPointF(cx + tx - 2, horizon - h) << QPointF(cx + tx + 6, horizon - h - 16) << QPointF(cx + tx + 14, horizon - h);
    p.drawPolygon(roof);
  }
  // Merlons every 6 px, 3 wide and 4 tall, standing on the top of the wall.
  for (double x = cx - 30; x < cx + 30; x += 6) p.drawRect(QRectF(x, horizon - 34, 3, 4));
  Water(p, r, horizon + 2, QColor(0xc0, 0x88, 0x8a), QColor(0x2a, 0x22, 0x4a), QColor(0xff, 0xe8, 0xc0, 140), r.right() - 30);
  // The castle's reflection, faint and upside down.
  p.setOpacity(0.25);
  p.drawRect(QRectF(cx - 30, horizon + 2, 60, 26));
  p.setOpacity(1);
}

void Fuji(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.66;
  Sky(p, r, QColor(0xf6, 0xe6, 0xc8), QColor(0xf4, 0xc8, 0xa0), horizon);
  // A red sun high on the right against the pale sky.
  Glow(p, QPointF(r.left() + r.width() * 0.7, r.top() + 46), 15, QColor(0xc8, 0x1e, 0x24));
  const double cx = r.center().x() - 8;
  QPolygonF mountain;
  // A flat-topped cone, 180 px wide at the base and 28 px across its summit, which is 76 px high.
  mountain << QPointF(cx - 90, horizon) << QPointF(cx - 14, horizon - 76) << QPointF(cx + 14, horizon - 76)
           << QPointF(cx + 90, horizon);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x5e, 0x8a));
  p.drawPolygon(mountain);
  QPolygonF snow;
  // The snow cap shares the summit and upper flanks and ends in a ragged lower edge between 50 and
  // 58 px up.
  snow << QPointF(cx - 30, horizon - 54) << QPointF(cx - 14, horizon - 76) << QPointF(cx + 14, horizon - 76)
       << QPointF(cx + 30, horizon - 54) << QPointF(cx + 16, horizon - 58) << QPointF(cx + 6, horizon - 50)
       << QPointF(cx - 6, horizon - 58) << QPointF(cx - 18, horizon - 51);
  p.setBrush(QColor(0xfa, 0xfa, 0xff));
  p.drawPolygon(snow);
  Ridge(p, r, horizon + 6, 10, 0.02, 19, QColor(0x2a, 0x3a, 0x2e));
  // A pagoda in silhouette.
  const QPointF base(r.left() + r.width() * 0.24, horizon + 22);
  p.setBrush(QColor(0x22, 0x14, 0x14));
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers are 13 px apart and each is 4 px narrower. Each has a body 0.6 w wide under an eave
    // that overhangs it by 4 px on each side.
    const double y = base.y() - tier * 13, w = 26 - tier * 4;
    p.drawRect(QRectF(base.x() - w * 0.3, y - 9, w * 0.6, 9));
    QPolygonF eave;
    eave << QPointF(base.x() - w / 2 - 4, y - 8) << QPointF(base.x() - w / 2 + 2, y - 13) << QPointF(base.x() + w / 2 - 2, y - 13)
         << QPointF(base.x() + w / 2 + 4, y - 8);
    p.drawPolygon(eave);
  }
  // The spire runs from 64 px up to 52 px up, standing on the top eave, whose upper edge is at 52.
  p.drawRect(QRectF(base.x() - 0.7, base.y() - 64, 1.4, 12));
}

void Windmill(QPainter& p, const QRectF& r) {
  const double horizon = r.top() + r.height() * 0.56;
  Sky(p, r, QColor(0x6a, 0xa8, 0xe0), QColor(0xfc, 0xe8, 0xc0), horizon);
  Glow(p, QPointF(r.left() + 28, horizon - 14), 10, QColor(0xff, 0xee, 0xa8));
  // Bands of fields running to the horizon.
  static const QColor fields[] = {QColor(0xe0, 0x4a, 0x5a), QColor(0xf2, 0xd0, 0x4a), QColor(0x6a, 0x3c, 0x9a),
                                  QColor(0xf0, 0xf0, 0xf0), QColor(0x7a, 0xb0, 0x4a)};
  for (int k = 0; k < 10; ++k) {
    // Band edges fall at horizon + 1.2*k*k, so the bands thicken toward the viewer: the first is
    // 1.2 px thick and the tenth 22.8 px. Together the ten reach 120 px below the horizon, and the
    // extra 0.5 px hides the seams.
    const double y0 = horizon + k * k * 1.2, y1 = horizon + (k + 1) * (k + 1) * 1.2;
    // The colours repeat every five bands.
    p.fillRect(QRectF(r.left(), y0, r.width(), y1 - y0 + 0.5), fields[k % 5]);
  }
  const QPointF base(r.left() + r.width() * 0.64, horizon + 6);
  QPolygonF body;
  // The body tapers from 20 px at the foot to 12 px at 46 px up, under a pointed cap.
  body << base + QPointF(-10, 0) << base + QPointF(-6, -46) << base + QPointF(6, -46) << base + QPointF(10, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x5a, 0x3a, 0x2a));
  p.drawPolygon(body);
  QPolygonF cap;
  cap << base + QPointF(-8, -46) << base + QPointF(0, -56) << base + QPointF(8, -46);
  p.drawPolygon(cap);
  const QPointF hub = base + QPointF(0, -48);
  p.setPen(QPen(QColor(0x3a, 0x26, 0x1c), 1.2));
  p.setBrush(QColor(0xf4, 0xec, 0xd8));
  for (int k = 0; k < 4; ++k) {
    p.save();
    p.translate(hub);
    // Four sails 90 degrees apart, offset by 20 degrees. Each is a 7 by 32 frame from 6 to 38 px
    // out, with a spar to the hub; save and restore keep each rotation separate.
    p.rotate(20 + k * 90);
    p.drawRect(QRectF(-3.5, -38, 7, 32));
    p.drawLine(QPointF(0, 0), QPointF(0, -38));
    p.restore();
  }
}

}  // namespace

void PaintScene(QPainter& p, const QRectF& panel, const BackLook& look) {
  // Ten scenes chosen by variant % 10; 9, and any remainder not listed, gives Windmill. None of
  // the scenes uses the look's colours.
  switch (look.variant % 10) {
    case 0: return Sunset(p, panel);
    case 1: return Mountains(p, panel);
    case 2: return NightCity(p, panel);
    case 3: return Desert(p, panel);
    case 4: return Island(p, panel);
    case 5: return Lighthouse(p, panel);
    case 6: return WinterVillage(p, panel);
    case 7: return Castle(p, panel);
    case 8: return Fuji(p, panel);
    default: return Windmill(p, panel);
  }
}

}  // namespace brisknot::cards_art
