// Flower backs and the Russian folk paintings, which are flowers too.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "artwork/cards/back_drawing.h"
#include "artwork/cards/back_motifs.h"

namespace brisknot::cards_art {
namespace {

constexpr double kPi = std::numbers::pi;
// Fixed leaf green and gold that ignore the BackLook colours, so these parts look the same on
// every colour scheme.
const QColor kLeaf(0x3d, 0x7a, 0x35);
const QColor kGold(0xd9, 0xb0, 0x3c);

// Visits jittered points of a half-drop grid covering the panel.
template <typename Visit>
void ForScattered(const QRectF& panel, double step, double jitter, std::uint32_t seed, Visit visit) {
  // Indices start at -1 and run while index times step stays below the panel extent plus one step,
  // so the grid overhangs every edge and jittered motifs still reach the corners. For height 100
  // and step 24, j runs from -1 to 5, which covers top - 24 to top + 120.
  for (int j = -1; j * step < panel.height() + step; ++j)
    for (int i = -1; i * step < panel.width() + step; ++i) {
      // Rows with odd j, including j = -1 whose remainder is -1, shift half a step right. x and y
      // each get their own offset of (Scatter - 0.5) times jitter, taken with seed and with seed +
      // 1.
      const QPointF c(panel.left() + i * step + (j % 2 ? step / 2 : 0) + (Scatter(i, j, seed) - 0.5) * jitter,
                      panel.top() + j * step + (Scatter(i, j, seed + 1) - 0.5) * jitter);
      // The grid indices are handed on so a caller can take further per-point values from Scatter
      // with seeds of its own.
      visit(c, i, j);
    }
}

void Leaves(QPainter& p, QPointF c, double length, double angle, int count, QColor colour) {
  // Leaves the pen off and the brush set to colour, and callers drawing afterwards inherit that
  // state unless they set their own.
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int k = 0; k < count; ++k) {
    // The count leaves are spread evenly, starting from angle: a count of 3 puts them 120 degrees
    // apart and a count of 4 puts them 90 degrees apart.
    const double a = angle + k * 2 * kPi / count;
    // Each leaf runs from the centre out to length in direction a, with 0.28 of the length passed
    // to LeafPath as its third argument.
    p.drawPath(LeafPath(c, c + QPointF(length * std::cos(a), length * std::sin(a)), length * 0.28));
  }
}

// Dark ground from look.ink. On a grid with step 24 and jitter 8, each point gets three leaves in
// lightened ink and then a flower styled with paper and accent.
void Daisies(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  ForScattered(panel, 24, 8, 11, [&](QPointF c, int i, int j) {
    // Leaves come first so that the flower drawn next covers their bases.
    Leaves(p, c, 11, Scatter(i, j, 13) * kPi, 3, look.ink.lighter(135));
    FlowerStyle style{12, 7.5, 0.32, Scatter(i, j, 12) * 30, look.paper, QColor(0, 0, 0, 50), look.accent};
    DrawFlower(p, c, style);
  });
}

// A wider and steadier grid than the daisies (step 34, jitter 4), with fixed green leaves under an
// accent rose at each point.
void Roses(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  ForScattered(panel, 34, 4, 21, [&](QPointF c, int i, int j) {
    Leaves(p, c, 15, Scatter(i, j, 22) * kPi, 3, kLeaf.darker(110));
    DrawRose(p, c, 9.5, look.accent);
  });
}

void Tulips(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.paper);
  const double step = 26;
  p.setPen(QPen(look.accent, 0.8));
  // span = width + height lets d reach far enough left and right that the slope-one lines, each
  // dropping the full panel height, sweep the whole panel.
  const double span = panel.width() + panel.height();
  for (double d = -span; d < span; d += step) {
    // One line falls from left to right and its partner rises, both starting at the same x, which
    // makes the diamond lattice.
    p.drawLine(QPointF(panel.left() + d, panel.top()), QPointF(panel.left() + d + panel.height(), panel.bottom()));
    p.drawLine(QPointF(panel.left() + d, panel.bottom()), QPointF(panel.left() + d + panel.height(), panel.top()));
  }
  const QPointF origin = panel.center();
  for (int j = -8; j <= 8; ++j)
    for (int i = -8; i <= 8; ++i) {
      // Tulip positions lie on a lattice turned 45 degrees. With step 26, i = 1, j = 0 lands at
      // (+13, 0) from the centre and i = 0, j = 1 lands at (+13, +26), because the half-step drop
      // is applied to every point.
      const QPointF c(origin.x() + (i + j) * step / 2, origin.y() + (j - i) * step / 2 + step / 2);
      // Of the 17 by 17 candidates, only those within one step of the panel are drawn.
      if (!panel.adjusted(-step, -step, step, step).contains(c)) continue;
      // The stroke pen is set again for every tulip because the leaves and cup below switch it
      // off.
      p.setPen(QPen(kLeaf, 1));
      p.drawLine(c + QPointF(0, 2), c + QPointF(0, 9));
      p.setPen(Qt::NoPen);
      p.setBrush(kLeaf);
      p.drawPath(LeafPath(c + QPointF(0, 9), c + QPointF(-6, 1), 2));
      p.drawPath(LeafPath(c + QPointF(0, 9), c + QPointF(6, 1), 2));
      // The cup's top edge is a zigzag between x - 5 and x + 5. One cubic closes it round the
      // bottom, and its controls at y + 2 bring the curve down to y itself at its midpoint.
      QPainterPath cup;
      cup.moveTo(c.x() - 5, c.y() - 6);
      cup.lineTo(c.x() - 2.5, c.y() - 3);
      cup.lineTo(c.x(), c.y() - 7);
      cup.lineTo(c.x() + 2.5, c.y() - 3);
      cup.lineTo(c.x() + 5, c.y() - 6);
      cup.cubicTo(c.x() + 5, c.y() + 2, c.x() - 5, c.y() + 2, c.x() - 5, c.y() - 6);
      // The cup is painted after the stem and leaves so that it covers the top of the stem.
      p.setBrush(look.ink);
      p.drawPath(cup);
    }
}

void Sunflower(QPainter& p, const QRectF& panel, const BackLook& look) {
  // The ground shades from lightened ink at the top to darkened ink at the bottom.
  QLinearGradient sky(panel.topLeft(), panel.bottomLeft());
  sky.setColorAt(0, look.ink.lighter(130));
  sky.setColorAt(1, look.ink.darker(120));
  p.fillRect(panel, sky);
  const auto bloom = [&](QPointF c, double r) {
    // Four leaves of length 1.9 r reach out beyond the petals behind each bloom.
    Leaves(p, c, r * 1.9, 0.6, 4, kLeaf);
    for (int ring = 0; ring < 2; ++ring) {
      // Two DrawFlower passes, both with r as the second value. The later pass, with the lighter
      // colour and 8.0 instead of 0 as its fourth value, is painted over the first.
      FlowerStyle style{22, r, 0.28, ring * 8.0, ring ? QColor(0xf6, 0xc3, 0x1c) : QColor(0xe0, 0x9a, 0x12),
                        QColor(0x8a, 0x5a, 0x10), QColor(0x5a, 0x33, 0x12)};
      DrawFlower(p, c, style);
    }
    // A brown disc of radius 0.42 r covers the flower middles and carries the seeds.
    p.setBrush(QColor(0x4a, 0x2a, 0x10));
    p.drawEllipse(c, r * 0.42, r * 0.42);
    p.setBrush(QColor(0x7a, 0x4a, 0x18));
    for (int k = 0; k < 40; ++k) {  // seeds on a golden-angle spiral
      // Each seed turns a further 2.39996 radians and sits at 0.38 r times sqrt(k/40), which
      // spreads the seeds evenly by area. k = 10 lies at 0.19 r, and the last seed, k = 39, lies
      // at about 0.375 r, still inside the disc.
      const double a = k * 2.39996, d = r * 0.38 * std::sqrt(k / 40.0);
      p.drawEllipse(c + QPointF(d * std::cos(a), d * std::sin(a)), r * 0.03, r * 0.03);
    }
  };
  const QPointF c = panel.center();
  // Four small blooms of radius 0.14 of the width sit 12% of the way from each corner to the
  // centre. The central bloom of 0.3 of the width is drawn last and overlaps them; on a panel 100
  // wide the radii are 14 and 30.
  for (const QPointF corner : {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()})
    bloom(corner + (c - corner) * 0.12, panel.width() * 0.14);
  bloom(c, panel.width() * 0.3);
}

void Blossom(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  // Brown round-capped pen of width 3 and no brush, so the open branch curves are only stroked.
  p.setPen(QPen(QColor(0x4a, 0x30, 0x24), 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QList<QPointF> flowers;
  for (int b = 0; b < 4; ++b) {
    // Even b starts 5 px left of the panel and odd b starts 5 px right of it, at 10%, 37%, 64% and
    // 91% of the height.
    const QPointF from(panel.left() - 5 + (b % 2) * (panel.width() + 10), panel.top() + panel.height() * (0.1 + 0.27 * b));
    // Each branch ends 15% of the width past the centre on the far side, so branches from opposite
    // edges cross. The ends are spread vertically at -18, -6, 6 and 18 px.
    const QPointF to = panel.center() + QPointF((b % 2 ? -1 : 1) * panel.width() * 0.15, (b - 1.5) * 12);
    QPainterPath branch;
    branch.moveTo(from);
    // The control point is the chord midpoint raised 18 px, so every branch arches upward.
    branch.quadTo((from + to) / 2 + QPointF(0, -18), to);
    p.drawPath(branch);
    // Five blossoms per branch sit at k/5.5, from about 18% to 91% of the branch length, nudged
    // alternately 4 px up and 4 px down; that makes twenty in all.
    for (int k = 1; k <= 5; ++k) flowers << branch.pointAtPercent(k / 5.5) + QPointF(0, (k % 2 ? -4 : 4));
  }
  // Blossoms are drawn only after every branch so that no branch passes over one. k*23.0 gives
  // each of the twenty a different fourth style value.
  for (int k = 0; k < flowers.size(); ++k) {
    FlowerStyle style{5, 6.5, 0.85, k * 23.0, look.paper, look.accent, look.accent.darker(140)};
    DrawFlower(p, flowers[k], style);
  }
}

void Cornflowers(QPainter& p, const QRectF& panel, const BackLook& look) {
  // Paper ground, with the cornflower heads taking their colours from ink.
  p.fillRect(panel, look.paper);
  ForScattered(panel, 22, 9, 31, [&](QPointF c, int i, int j) {
    p.setPen(QPen(kLeaf, 0.9));
    // The stem runs 11 px down with a lean of -4 + 8*Scatter, which is vertical when Scatter gives
    // 0.5. It is drawn before the head so that the head covers its top.
    p.drawLine(c, c + QPointF(-4 + 8 * Scatter(i, j, 33), 11));
    FlowerStyle style{9, 6, 0.45, Scatter(i, j, 32) * 40, look.ink, look.ink.darker(150), look.ink.darker(200)};
    DrawFlower(p, c, style);
  });
}

void Wreath(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  const QPointF c = panel.center();
  // Leaves sit on an ellipse of 36% of the width and 34% of the height around the centre, one
  // every 10 degrees.
  const double rx = panel.width() * 0.36, ry = panel.height() * 0.34;
  for (int k = 0; k < 36; ++k) {
    const double a = 2 * kPi * k / 36;
    const QPointF at(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
    // tangent is the derivative of the ellipse point with respect to a. Dividing by its length
    // makes every leaf 11 px long whatever the ellipse's proportions.
    const QPointF tangent(-rx * std::sin(a), ry * std::cos(a));
    const double length = std::hypot(tangent.x(), tangent.y());
    p.setPen(Qt::NoPen);
    p.setBrush(k % 2 ? kLeaf : kLeaf.lighter(130));
    // The tip is also pushed 4 px outward on odd k and 4 px inward on even k, and the colour
    // alternates as well, so the leaves splay to both sides of the ring.
    p.drawPath(LeafPath(at, at + tangent * (11 / length) + QPointF(std::cos(a), std::sin(a)) * (k % 2 ? 4 : -4), 3));
    // Every fourth position gets a small flower over its leaf, nine in all.
    if (k % 4 == 0) {
      FlowerStyle style{5, 5, 0.9, k * 7.0, look.paper, QColor(0, 0, 0, 40), look.accent};
      DrawFlower(p, at, style);
    }
  }
  // The central rose is drawn last, on top of the ring.
  DrawRose(p, c, panel.width() * 0.16, look.accent);
}

void Violets(QPainter& p, const QRectF& panel, const BackLook& look) {
  // Radial glow from lightened ink at the centre to darkened ink 0.7 of the height out.
  QRadialGradient glow(panel.center(), panel.height() * 0.7);
  glow.setColorAt(0, look.ink.lighter(125));
  glow.setColorAt(1, look.ink.darker(125));
  p.fillRect(panel, glow);
  ForScattered(panel, 30, 6, 41, [&](QPointF c, int i, int j) {
    Leaves(p, c, 10, Scatter(i, j, 42) * kPi, 2, kLeaf);
    for (int k = 0; k < 3; ++k) {
      // Three flowers sit 5 px out from the point, 120 degrees apart. The whole cluster is turned
      // by Scatter with seed 43, taken directly as radians.
      const double a = k * 2 * kPi / 3 + Scatter(i, j, 43);
      FlowerStyle style{5, 4.5, 0.9, k * 40.0, look.paper, look.paper.darker(140), look.accent};
      DrawFlower(p, c + QPointF(5 * std::cos(a), 5 * std::sin(a)), style);
    }
  });
}

// Gold curls of Khokhloma: spirals with a leaf at the end.
void Curl(QPainter& p, QPointF c, double radius, double turn, QColor colour) {
  // The spiral makes 1.1 turns (2.2 pi) from angle turn while its radius shrinks linearly to a
  // fifth, so radius 11 ends at 2.2. It is built from 40 straight segments.
  QPainterPath spiral;
  for (int k = 0; k <= 40; ++k) {
    const double t = k / 40.0;
    const double a = turn + t * 2.2 * kPi;
    const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (radius * (1 - 0.8 * t));
    if (k == 0) spiral.moveTo(at);
    else spiral.lineTo(at);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // pointAtPercent(0) is the outer end of the spiral. The leaf points outward from the centre
  // through that point and is 0.6 of the radius long. The pen is left off and the brush left at
  // colour.
  const QPointF start = spiral.pointAtPercent(0);
  p.drawPath(LeafPath(start, start + (start - c) * 0.6, 2.5));
}

void Gzhel(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.paper);
  // Here ink plays the cobalt and paper plays the white.
  const QColor cobalt = look.ink;
  const QPointF c = panel.center();
  // Eight curls at 45-degree steps on an oval 0.34 of the width out horizontally and 1.4 times
  // that vertically, each starting at angle k*0.8.
  for (int k = 0; k < 8; ++k) Curl(p, c + QPointF(std::cos(k * kPi / 4), std::sin(k * kPi / 4) * 1.4) * panel.width() * 0.34,
                                   9, k * 0.8, cobalt);
  // Petals shaded from deep cobalt to white, as painted with one loaded brush.
  for (int ring = 0; ring < 3; ++ring) {
    // Rings shrink from 0.3 to 0.22 to 0.14 of the width and lose a petal each (7, 6, 5). The
    // half-petal offset staggers each ring against the one before. Outer rings are painted first
    // so that the inner ones lie on top.
    const double r = panel.width() * (0.3 - ring * 0.08);
    const int petals = 7 - ring;
    for (int k = 0; k < petals; ++k) {
      const double a = (k + ring * 0.5) * 2 * kPi / petals;
      const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * r;
      // The gradient runs from the tip to the centre, so each petal is cobalt at the tip and fades
      // to paper in the middle.
      QLinearGradient brush(tip, c);
      brush.setColorAt(0, cobalt);
      brush.setColorAt(1, look.paper);
      p.setPen(QPen(cobalt, 0.6));
      p.setBrush(brush);
      p.drawPath(LeafPath(c, tip, r * 0.42));
    }
  }
  p.setBrush(cobalt);
  p.drawEllipse(c, 4, 4);
  p.setPen(QPen(cobalt, 2.5));
  p.setBrush(Qt::NoBrush);
  // A cobalt frame inset 6 px.
  p.drawRect(panel.adjusted(6, 6, -6, -6));
}

void Khokhloma(QPainter& p, const QRectF& panel, const BackLook& look) {
  // The lacquer ground is fixed and ignores look.ink; only the berries use the look's accent.
  p.fillRect(panel, QColor(0x14, 0x10, 0x0e));
  ForScattered(panel, 36, 6, 51, [&](QPointF c, int i, int j) {
    // Two curls per point. The second is smaller, darker and offset by (9, 6), and each gets its
    // own start angle of Scatter times 6 radians.
    Curl(p, c, 11, Scatter(i, j, 52) * 6, kGold);
    Curl(p, c + QPointF(9, 6), 7, Scatter(i, j, 53) * 6, kGold.darker(115));
    p.setPen(QPen(QColor(0x30, 0, 0), 0.5));
    p.setBrush(look.accent);
    // Three berries in a row 4 px apart, with the middle one 3 px lower.
    for (int k = 0; k < 3; ++k) p.drawEllipse(c + QPointF(-4 + 4 * k, 10 + (k % 2) * 3), 2.8, 2.8);
  });
}

void Zhostovo(QPainter& p, const QRectF& panel, const BackLook& look) {
  // Fixed dark lacquer gradient; the look supplies only the first rose's colour.
  QRadialGradient lacquer(panel.center(), panel.height() * 0.7);
  lacquer.setColorAt(0, QColor(0x2a, 0x26, 0x24));
  lacquer.setColorAt(1, QColor(0x08, 0x08, 0x08));
  p.fillRect(panel, lacquer);
  const QPointF c = panel.center();
  Leaves(p, c, panel.width() * 0.42, 0.3, 7, kLeaf);
  // The inner ring is turned 0.45 rad against the outer ring, which is half of 2 pi / 7, so its
  // shorter leaves fall between the outer ones.
  Leaves(p, c, panel.width() * 0.3, 0.75, 7, kLeaf.lighter(130));
  // Three roses clustered off-centre and drawn over the leaves: the largest in the accent colour,
  // then pink, then cream.
  DrawRose(p, c + QPointF(-12, -10), 15, look.accent);
  DrawRose(p, c + QPointF(14, 6), 12, QColor(0xf0, 0xb8, 0xc0));
  DrawRose(p, c + QPointF(-6, 20), 10, QColor(0xf4, 0xee, 0xe0));
  FlowerStyle blue{6, 5, 0.9, 0, QColor(0x4a, 0x78, 0xd0), QColor(0, 0, 0, 60), kGold};
  for (const QPointF at : {QPointF(20, -20), QPointF(-26, 12), QPointF(24, 26)}) DrawFlower(p, c + at, blue);
  p.setPen(QPen(kGold, 1));
  p.setBrush(Qt::NoBrush);
  // Two gold rounded frames, inset 6 px and 9 px.
  for (int k = 0; k < 2; ++k) p.drawRoundedRect(panel.adjusted(6 + 3 * k, 6 + 3 * k, -6 - 3 * k, -6 - 3 * k), 4, 4);
}

void Palekh(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, QColor(0x0c, 0x0a, 0x0a));
  const QPointF c = panel.center();
  // Fine gilt rays and a red and gold star medallion.
  p.setPen(QPen(kGold, 0.5));
  // 72 rays, one every 5 degrees. Each runs from a circle of radius 24 out to an oval stretched
  // 1.35 times vertically, ending alternately at 38 and 44.
  for (int k = 0; k < 72; ++k) {
    const double a = k * kPi / 36;
    p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 24, c + QPointF(std::cos(a), std::sin(a) * 1.35) * (38 + 6 * (k % 2)));
  }
  // Twelve curls on the same oval shape at 50 px, each starting at angle k radians.
  for (int k = 0; k < 12; ++k) Curl(p, c + QPointF(std::cos(k * kPi / 6), std::sin(k * kPi / 6) * 1.35) * 50, 7, k, kGold);
  p.setPen(QPen(kGold, 1.2));
  p.setBrush(look.accent);
  // An accent star with a smaller gold star on top of it, turned 22.5 degrees against the first.
  p.drawPath(RegularStar(c, 8, 24, 15, 0));
  p.setBrush(kGold);
  p.drawPath(RegularStar(c, 8, 13, 7, 22.5));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGold, 0.8));
  p.drawRoundedRect(panel.adjusted(6, 6, -6, -6), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(kGold);
  // Gold dots every 6 px, 10 px in from the top and bottom edges, inside the frame.
  for (double x = panel.left() + 10; x < panel.right() - 6; x += 6) {
    p.drawEllipse(QPointF(x, panel.top() + 10), 0.9, 0.9);
    p.drawEllipse(QPointF(x, panel.bottom() - 10), 0.9, 0.9);
  }
}

void PavlovoPosad(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.accent);
  const QPointF c = panel.center();
  for (const QPointF corner : {panel.topLeft(), panel.topRight(), panel.bottomLeft(), panel.bottomRight()}) {
    // Corner groups sit 16% of the way from each corner to the centre: six leaves under a cream
    // rose.
    const QPointF at = corner + (c - corner) * 0.16;
    Leaves(p, at, 16, 0.4, 6, kLeaf.darker(120));
    DrawRose(p, at, 11, QColor(0xf2, 0xe6, 0xd0));
  }
  Leaves(p, c, 26, 0, 8, kLeaf.darker(120));
  DrawRose(p, c, 18, QColor(0xf4, 0xc0, 0x30));
  // Eight blue flowers around the central rose, on an oval 42 px out horizontally and 56 px out
  // vertically.
  FlowerStyle small{5, 4, 0.9, 0, QColor(0x2a, 0x4a, 0xa8), QColor(0, 0, 0, 60), kGold};
  for (int k = 0; k < 8; ++k)
    DrawFlower(p, c + QPointF(std::cos(k * kPi / 4) * 42, std::sin(k * kPi / 4) * 56), small);
  p.setPen(QPen(QColor(0x10, 0x10, 0x10), 3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel.adjusted(4, 4, -4, -4));
}

}  // namespace

void PaintFlowers(QPainter& p, const QRectF& panel, const BackLook& look) {
  // The remainder picks one of eight motifs. Remainder 7, and any remainder not listed, falls
  // through to Violets.
  switch (look.variant % 8) {
    case 0: return Daisies(p, panel, look);
    case 1: return Roses(p, panel, look);
    case 2: return Tulips(p, panel, look);
    case 3: return Sunflower(p, panel, look);
    case 4: return Blossom(p, panel, look);
    case 5: return Cornflowers(p, panel, look);
    case 6: return Wreath(p, panel, look);
    default: return Violets(p, panel, look);
  }
}

void PaintFolk(QPainter& p, const QRectF& panel, const BackLook& look) {
  // Five folk styles; remainder 4, and anything not listed, gives PavlovoPosad.
  switch (look.variant % 5) {
    case 0: return Gzhel(p, panel, look);
    case 1: return Khokhloma(p, panel, look);
    case 2: return Zhostovo(p, panel, look);
    case 3: return Palekh(p, panel, look);
    default: return PavlovoPosad(p, panel, look);
  }
}

}  // namespace brisknot::cards_art
