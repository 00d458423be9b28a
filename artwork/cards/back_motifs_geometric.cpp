// The geometric back motifs: trellis, carpet, crosses, chess, argyle, heraldry.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "artwork/cards/back_drawing.h"
#include "artwork/cards/back_motifs.h"

namespace brisknot::cards_art {
namespace {

// The colour is taken by value, so the caller's colour keeps its own alpha.
QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

// A soft light from the upper left, as on a printed and varnished card.
void Varnish(QPainter& p, const QRectF& panel) {
  // The light is centred 30% across and 25% down, with a radius of 0.9 of the height. It fades
  // from white at alpha 40 to black at alpha 40, which lightens the upper left and darkens the far
  // corners. It paints over whatever is already on the panel, so only things drawn before it are
  // shaded.
  QRadialGradient light(panel.left() + panel.width() * 0.3, panel.top() + panel.height() * 0.25, panel.height() * 0.9);
  light.setColorAt(0, QColor(255, 255, 255, 40));
  light.setColorAt(1, QColor(0, 0, 0, 40));
  p.fillRect(panel, light);
}

void Medallion(QPainter& p, QPointF c, double rx, double ry, const BackLook& look) {
  // Outer oval in darkened ink with a 2.4 px paper rim, then an accent ring 3.5 px inside it. It
  // finishes with no brush set.
  p.setPen(QPen(look.paper, 2.4));
  p.setBrush(look.ink.darker(115));
  p.drawEllipse(c, rx, ry);
  p.setPen(QPen(look.accent, 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, rx - 3.5, ry - 3.5);
}

}  // namespace

void PaintLattice(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  // The lattice pitch depends on the variant: 9, 11 or 13 px for variant % 3 of 0, 1 or 2.
  const double step = 9 + 2 * (look.variant % 3);
  const double span = panel.width() + panel.height();
  p.setPen(QPen(WithAlpha(look.paper, 200), 0.9));
  for (double d = -span; d < span; d += step) {
    p.drawLine(QPointF(panel.left() + d, panel.top()), QPointF(panel.left() + d + panel.height(), panel.bottom()));
    p.drawLine(QPointF(panel.left() + d, panel.bottom()), QPointF(panel.left() + d + panel.height(), panel.top()));
  }
  // Small diamonds in every other cell, gilt.
  p.setPen(Qt::NoPen);
  p.setBrush(look.accent);
  const QPointF c = panel.center();
  for (double dy = -span; dy < span; dy += step) {
    for (double dx = -span; dx < span; dx += step) {
      // Turning (dx, dy) by 45 degrees and halving gives one point per lattice pitch in each
      // diagonal direction, because x - y changes only with dx and x + y only with dy. A 120 by
      // 180 panel with step 9 tests about 67 by 67 candidates, and most are rejected by the bounds
      // check.
      const QPointF cell(c.x() + (dx + dy) / 2, c.y() + (dy - dx) / 2);
      // A 2 px margin lets diamonds on the edge be drawn in part.
      if (panel.adjusted(-2, -2, 2, 2).contains(cell)) p.drawPath(DiamondPath(cell, 1.1, 1.1));
    }
  }
  // The varnish goes over the lattice but before the medallion, which stays unshaded.
  Varnish(p, panel);
  const double rx = panel.width() * 0.3, ry = panel.height() * 0.2;
  Medallion(p, c, rx, ry, look);
  // A four-petal ornament with leaves between the petals.
  for (int i = 0; i < 4; ++i) {
    // a gives the four axis directions and b the diagonals between them.
    const double a = i * std::numbers::pi / 2, b = a + std::numbers::pi / 4;
    p.setPen(Qt::NoPen);
    p.setBrush(look.paper);
    // Paper petals along the axes reach 0.75 rx and 0.8 ry; the smaller accent leaves on the
    // diagonals reach about half as far.
    p.drawPath(LeafPath(c, c + QPointF(std::cos(a) * rx * 0.75, std::sin(a) * ry * 0.8), ry * 0.22));
    p.setBrush(look.accent);
    p.drawPath(LeafPath(c, c + QPointF(std::cos(b) * rx * 0.5, std::sin(b) * ry * 0.55), ry * 0.12));
  }
  p.setBrush(look.accent);
  p.drawEllipse(c, 3.2, 3.2);
}

void PaintCarpet(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  // The band colour is reused for the border, the corner quarter-stars and the disc in the centre
  // medallion.
  const QColor band = look.ink.lighter(165);
  // Outer band with a running zigzag.
  const QRectF outer = panel.adjusted(5, 5, -5, -5), inner = panel.adjusted(15, 15, -15, -15);
  p.setPen(Qt::NoPen);
  p.setBrush(band);
  // Two nested rectangles in one path fill only the 10 px band between them, because the path's
  // default odd-even fill cancels the inner rectangle.
  QPainterPath ring;
  ring.addRect(outer);
  ring.addRect(inner);
  p.drawPath(ring);
  p.setPen(QPen(look.ink.darker(130), 1.2));
  QPolygonF zig;
  const auto zigzagAlong = [&](QPointF from, QPointF to, QPointF across) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // One tooth per 6 px of edge, truncated. The points alternate 2.5 px to either side of the
    // line along across.
    const int teeth = static_cast<int>(length / 6);
    QPolygonF line;
    for (int i = 0; i <= teeth; ++i) {
      const QPointF at = from + (to - from) * (double(i) / teeth);
      line << at + across * (i % 2 == 0 ? -2.5 : 2.5);
    }
    p.drawPolyline(line);
  };
  // 10 px is the middle of the band that lies between the 5 px and 15 px insets.
  const double mid = 10;
  zigzagAlong(panel.topLeft() + QPointF(mid, mid), panel.topRight() + QPointF(-mid, mid), QPointF(0, 1));
  zigzagAlong(panel.bottomLeft() + QPointF(mid, -mid), panel.bottomRight() + QPointF(-mid, -mid), QPointF(0, 1));
  zigzagAlong(panel.topLeft() + QPointF(mid, mid), panel.bottomLeft() + QPointF(mid, -mid), QPointF(1, 0));
  zigzagAlong(panel.topRight() + QPointF(-mid, mid), panel.bottomRight() + QPointF(-mid, -mid), QPointF(1, 0));
  // Field: a small diamond grid.
  p.save();
  // The clip keeps the field grid and the corner stars inside the band; restore removes it before
  // the central star is drawn.
  p.setClipRect(inner);
  p.setPen(QPen(WithAlpha(look.accent, 110), 0.7));
  const double step = 12;
  const double span = inner.width() + inner.height();
  for (double d = -span; d < span; d += step) {
    p.drawLine(QPointF(inner.left() + d, inner.top()), QPointF(inner.left() + d + inner.height(), inner.bottom()));
    p.drawLine(QPointF(inner.left() + d, inner.bottom()), QPointF(inner.left() + d + inner.height(), inner.top()));
  }
  // Quarter medallions in the corners of the field.
  p.setPen(QPen(look.paper, 1));
  p.setBrush(band);
  for (const QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
    p.drawPath(RegularStar(corner, 8, 22, 15, 0));
  p.restore();
  // The central star medallion.
  const QPointF c = panel.center();
  // The medallion size is 0.36 of the shorter side, so it fits either orientation.
  const double size = std::min(panel.width(), panel.height()) * 0.36;
  p.setPen(QPen(look.paper, 1.4));
  p.setBrush(look.accent);
  p.drawPath(RegularStar(c, 8, size, size * 0.72, 22.5));
  p.setBrush(look.ink.darker(120));
  p.drawPath(RegularStar(c, 8, size * 0.68, size * 0.5, 0));
  p.setBrush(band);
  p.drawEllipse(c, size * 0.32, size * 0.32);
  p.setBrush(look.accent);
  // The innermost star takes 4 + variant % 4, a value from 4 to 7, where the other stars take 8.
  p.drawPath(RegularStar(c, 4 + look.variant % 4, size * 0.26, size * 0.1, 0));
  // The varnish comes last here, so it shades the medallion as well.
  Varnish(p, panel);
}

void PaintCrosses(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  const double step = 20;
  // Odd variants draw Maltese crosses and even variants draw plain crosses.
  const bool maltese = look.variant % 2 == 1;
  int row = 0;
  // Rows are half a step (10 px) apart and overhang the panel by a step. row counts along with y,
  // so row % 2 alternates cross rows and diamond rows.
  for (double y = panel.top() - step; y < panel.bottom() + step; y += step / 2, ++row) {
    // Diamond rows shift by half a step, which puts each diamond between two crosses.
    const double shift = (row % 2) * step / 2;
    for (double x = panel.left() - step + shift; x < panel.right() + step; x += step) {
      const QPointF c(x, y);
      if (row % 2 == 0) {
        p.setPen(QPen(look.ink.darker(140), 0.6));
        p.setBrush(look.paper);
        if (maltese) {
          for (int arm = 0; arm < 4; ++arm) {
            // Each arm is the same wedge with its tip at the centre, rotated a further 90 degrees
            // about c. save and restore undo the translate and rotate for each arm.
            p.save();
            p.translate(c);
            p.rotate(arm * 90);
            QPolygonF wedge;
            wedge << QPointF(0, 0) << QPointF(-3.6, -7) << QPointF(0, -5.2) << QPointF(3.6, -7);
            p.drawPolygon(wedge);
            p.restore();
          }
        } else {
          QPainterPath cross;
          cross.addRect(QRectF(c.x() - 6.5, c.y() - 2, 13, 4));
          cross.addRect(QRectF(c.x() - 2, c.y() - 6.5, 4, 13));
          // simplified merges the two bars into one outline, so the pen draws no lines where they
          // overlap.
          p.drawPath(cross.simplified());
        }
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(look.accent);
        p.drawPath(DiamondPath(c, 2.2, 2.2));
      }
    }
  }
  Varnish(p, panel);
}

void PaintChess(QPainter& p, const QRectF& panel, const BackLook& look) {
  const int columns = 6;
  // Squares are width/6 on a side. Rows are counted outward from a centre row that straddles
  // panel.center().y().
  const double side = panel.width() / columns;
  // This gives enough rows on each side to pass the edges. A 120 by 180 panel gives side 20 and
  // 180/20/2 = 4.5, truncated to 4, plus one, so rows -5 to 5 cover 220 px.
  const int rowsEachSide = static_cast<int>(panel.height() / side / 2) + 1;
  // Adding 2*rowsEachSide keeps the parity sum non-negative for negative rows without changing
  // which squares are light.
  for (int row = -rowsEachSide; row <= rowsEachSide; ++row)
    for (int col = 0; col < columns; ++col)
      p.fillRect(QRectF(panel.left() + col * side, panel.center().y() - side * 0.5 + row * side, side, side),
                 (row + col + 2 * rowsEachSide) % 2 ? look.ink : look.ink.lighter(150));
  Varnish(p, panel);
  const QPointF c = panel.center();
  const double r = panel.width() * 0.3;
  // The gradient centre is shifted up and left by 0.3 r, so the plate is lit from the same side as
  // the varnish.
  QRadialGradient plate(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  plate.setColorAt(0, look.paper);
  plate.setColorAt(1, look.paper.darker(115));
  p.setPen(QPen(look.accent, 3));
  p.setBrush(plate);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(look.ink, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r - 3.5, r - 3.5);
  // Black chess-piece characters from U+265A to U+265F, with the knight listed twice, so variant %
  // 7 of 4 and of 6 both show a knight.
  static const QString pieces[] = {"\u265A", "\u265B", "\u265C", "\u265D", "\u265E", "\u265F", "\u265E"};
  // The glyph size of 1.15 r is a little over the plate radius; DrawGlyph gets ink and accent as
  // its colours.
  DrawGlyph(p, pieces[look.variant % 7], c + QPointF(0, 1), r * 1.15, look.ink, look.accent);
}

void PaintArgyle(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  // Rows of diamonds touching at their side points; every other row is the
  // base colour, the rows between alternate a light and a dark diamond.
  const double hw = panel.width() / 4, hh = panel.height() / 6;
  const QColor light = look.ink.lighter(145), dark = look.ink.darker(135);
  for (int row = -1; row < 8; ++row) {
    for (int col = -1; col < 4; ++col) {
      // Only even rows are drawn. Centres 2hh apart with half-height hh meet tip to tip
      // vertically, and columns 2hw apart with half-width hw meet at the side points; the gaps
      // between show the base ink.
      if (row % 2 != 0) continue;
      const QPointF c(panel.left() + col * 2 * hw, panel.top() + row * hh);
      p.setPen(Qt::NoPen);
      // The colour alternates along a row and flips on every drawn row. With col = -1 the
      // remainder is -1, which counts as true and gives the light colour.
      p.setBrush((col + row / 2) % 2 ? light : dark);
      p.drawPath(DiamondPath(c, hw, hh));
    }
  }
  // Stitched lines through the diamonds' centres.
  QPen stitch(look.accent, 0.9, Qt::DashLine);
  stitch.setDashPattern({3, 2});
  p.setPen(stitch);
  const double run = panel.height() * 2;
  // Lines start half a diamond above the top row at odd multiples of hw and run both ways at slope
  // hw/hh for twice the panel height. Starting four widths either side lets the slanted lines
  // still cross every part of the panel.
  for (double x0 = panel.left() - 4 * panel.width(); x0 < panel.right() + 4 * panel.width(); x0 += 2 * hw) {
    const QPointF from(x0 + hw, panel.top() - hh);
    p.drawLine(from, from + QPointF(run * hw / hh, run));
    p.drawLine(from, from + QPointF(-run * hw / hh, run));
  }
  Varnish(p, panel);
}

void PaintHeraldic(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink);
  // The field strewn with small gilt crosslets.
  p.setPen(QPen(WithAlpha(look.accent, 150), 0.9));
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 12; ++col) {
      // A fixed 12 by 20 grid with a 14 by 12 px pitch from the top-left corner, odd rows shifted
      // 7 px. It reaches 168 by 240 px whatever the panel size.
      const QPointF c(panel.left() + col * 14 + (row % 2) * 7, panel.top() + row * 12);
      p.drawLine(c - QPointF(2, 0), c + QPointF(2, 0));
      p.drawLine(c - QPointF(0, 2), c + QPointF(0, 2));
    }
  Varnish(p, panel);
  const QPointF c = panel.center() + QPointF(0, 8);
  // The shield is 0.56 of the panel width wide and 1.2 times that tall, centred 8 px below the
  // panel centre.
  const double w = panel.width() * 0.56, h = w * 1.2;
  QPainterPath shield;
  // Flat top and straight sides down to the centre line, then two quadratic curves that meet in a
  // point at the bottom.
  shield.moveTo(c.x() - w / 2, c.y() - h / 2);
  shield.lineTo(c.x() + w / 2, c.y() - h / 2);
  shield.lineTo(c.x() + w / 2, c.y());
  shield.quadTo(c.x() + w / 2, c.y() + h * 0.38, c.x(), c.y() + h / 2);
  shield.quadTo(c.x() - w / 2, c.y() + h * 0.38, c.x() - w / 2, c.y());
  shield.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(look.paper);
  p.drawPath(shield);
  // The division of the shield, one per back.
  p.save();
  // Clipping to the shield lets the divisions use oversized shapes without spilling outside it.
  p.setClipPath(shield);
  p.setBrush(look.ink.lighter(120));
  const QRectF box = shield.boundingRect();
  QPainterPath part;
  // One of seven divisions chosen by variant % 7, filled in lightened ink over the paper shield.
  switch (look.variant % 7) {
    case 0: part.addRect(QRectF(c.x(), box.top(), w, h)); break;  // per pale
    case 1:  // quarterly
      // Top-right and bottom-left quarters, with their shared edge 4 px above the centre line.
      part.addRect(QRectF(c.x(), box.top(), w, h / 2 - 4));
      part.addRect(QRectF(box.left(), c.y() - 4, w / 2, h));
      break;
    case 2: {  // chevron
      QPolygonF chevron;
      chevron << QPointF(box.left(), c.y() + h * 0.3) << QPointF(c.x(), c.y() - h * 0.15)
              << QPointF(box.right(), c.y() + h * 0.3) << QPointF(box.right(), c.y() + h * 0.5)
              << QPointF(c.x(), c.y() + h * 0.05) << QPointF(box.left(), c.y() + h * 0.5);
      part.addPolygon(chevron);
      break;
    }
    case 3:  // bend
      // The path is left open, and filling closes the four points into a band 0.3 w wide running
      // from top-left to bottom-right.
      part.moveTo(box.topLeft());
      part.lineTo(box.topLeft() + QPointF(w * 0.3, 0));
      part.lineTo(box.bottomRight());
      part.lineTo(box.bottomRight() - QPointF(w * 0.3, 0));
      break;
    case 4:  // cross
      part.addRect(QRectF(c.x() - w * 0.1, box.top(), w * 0.2, h));
      part.addRect(QRectF(box.left(), c.y() - h * 0.18, w, h * 0.17));
      break;
    case 5:  // per fess
      part.addRect(QRectF(box.left(), c.y() - h * 0.05, w, h));
      break;
    default:  // saltire
      part.moveTo(box.topLeft());
      part.lineTo(box.bottomRight());
      part.moveTo(box.topRight());
      part.lineTo(box.bottomLeft());
      // The two diagonals are turned into a filled outline 0.18 w wide, because a path made only
      // of lines would fill nothing.
      part = QPainterPathStroker(QPen(Qt::black, w * 0.18)).createStroke(part);
      break;
  }
  p.drawPath(part);
  p.restore();
  p.setBrush(look.accent);
  p.setPen(QPen(look.ink.darker(160), 0.6));
  // A small accent star just above the centre, drawn over the division.
  p.drawPath(RegularStar(c + QPointF(0, -h * 0.08), 5, w * 0.12, w * 0.05, 0));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(look.accent, 2.4));
  // The accent outline is stroked after the fill and the division, so it covers their edges.
  p.drawPath(shield);
  // A crown above the shield.
  const double top = c.y() - h / 2 - 4;
  QPolygonF crown;
  crown << QPointF(c.x() - w * 0.3, top) << QPointF(c.x() - w * 0.34, top - 16) << QPointF(c.x() - w * 0.16, top - 8)
        << QPointF(c.x(), top - 20) << QPointF(c.x() + w * 0.16, top - 8) << QPointF(c.x() + w * 0.34, top - 16)
        << QPointF(c.x() + w * 0.3, top);
  p.setPen(QPen(look.ink.darker(160), 0.6));
  p.setBrush(look.accent);
  p.drawPolygon(crown);
  // Balls on the crown's three tall points.
  for (const QPointF tip : {crown[1], crown[3], crown[5]}) p.drawEllipse(tip, 2, 2);
}

}  // namespace brisknot::cards_art
