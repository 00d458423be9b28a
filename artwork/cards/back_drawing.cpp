/*
 * Shape and drawing helpers shared by the back motifs. The path builders return shapes centred on
 * a point or lying between two points. The drawing helpers leave the painter's state as it was
 * (DrawFlower) or leave behind only the pen and brush they set (DrawGlyph). DrawRose builds on
 * DrawFlower by stacking rings of petals that shrink and darken.
 */
#include "artwork/cards/back_drawing.h"

#include <QFont>
#include <QTransform>
#include <cmath>
#include <numbers>

#include "artwork/cards/noise.h"

namespace brisknot::cards_art {

// Passes the indices and seed straight to LatticeValue, so the same arguments always give the same
// value.
double Scatter(int i, int j, std::uint32_t seed) { return LatticeValue(i, j, seed); }

QPainterPath DiamondPath(QPointF c, double hw, double hh) {
  QPainterPath path;
  // The corners are added in the order top, right, bottom, left.
  path.moveTo(c.x(), c.y() - hh);
  path.lineTo(c.x() + hw, c.y());
  path.lineTo(c.x(), c.y() + hh);
  path.lineTo(c.x() - hw, c.y());
  path.closeSubpath();
  return path;
}

QPainterPath RegularStar(QPointF c, int points, double outer, double inner, double rotationDegrees) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    // The first point is at -90 degrees plus the rotation, which is straight up on screen. The
    // points alternate outer and inner radius, pi/points apart. For example, a 5-point star has 10
    // points 36 degrees apart.
    const double a = (rotationDegrees - 90) * std::numbers::pi / 180 + i * std::numbers::pi / points;
    const double r = i % 2 == 0 ? outer : inner;
    const QPointF point(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) path.moveTo(point);
    else path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

QPainterPath LeafPath(QPointF base, QPointF tip, double width) {
  const QPointF along = tip - base;
  const QPointF normal(-along.y(), along.x());
  const double length = std::hypot(along.x(), along.y());
  // The normal is the direction rotated by 90 degrees. Scaling it by width/length makes it exactly
  // `width` long, and the path divides by length, so base must differ from tip.
  const QPointF side = normal * (width / length);
  const QPointF middle = base + along * 0.45;
  QPainterPath path;
  path.moveTo(base);
  // Each curve's control point lies `width` out from the midrib, and a quadratic curve reaches
  // half that distance. The leaf is therefore about `width` across in total, widest a little
  // before its middle.
  path.quadTo(middle + side, tip);
  path.quadTo(middle - side, base);
  return path;
}

void DrawFlower(QPainter& p, QPointF centre, const FlowerStyle& style) {
  p.save();
  p.translate(centre);
  p.rotate(style.rotation);
  // A fully transparent edge colour means no outline. Otherwise the outline is 6% of the radius
  // wide.
  p.setPen(style.edge.alpha() ? QPen(style.edge, style.radius * 0.06) : Qt::NoPen);
  p.setBrush(style.petal);
  const double w = style.radius * style.petalWidth;
  for (int i = 0; i < style.petals; ++i) {
    // Each petal runs from the centre out to -radius along y. The rotations add up, and
    // save/restore undoes them when the flower is done.
    p.drawEllipse(QRectF(-w / 2, -style.radius, w, style.radius * 1.05));
    p.rotate(360.0 / style.petals);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(style.heart);
  p.drawEllipse(QPointF(0, 0), style.radius * 0.28, style.radius * 0.28);
  p.restore();
}

void DrawRose(QPainter& p, QPointF centre, double radius, QColor colour) {
  for (int ring = 0; ring < 4; ++ring) {
    FlowerStyle style;
    style.petals = 5;
    // The four rings are 1.0, 0.78, 0.56 and 0.34 of the radius, and each is turned a further 36
    // degrees. The outer ring is drawn first so the smaller, darker rings lie on top.
    style.radius = radius * (1.0 - ring * 0.22);
    style.petalWidth = 0.95;
    style.rotation = ring * 36 + 10;
    style.petal = colour.darker(100 + ring * 18);
    style.edge = colour.lighter(135);
    style.heart = colour.darker(170);
    DrawFlower(p, centre, style);
  }
}

void DrawGlyph(QPainter& p, const QString& text, QPointF centre, double height, QColor fill, QColor outline) {
  QFont font("DejaVu Sans");
  font.setPixelSize(100);
  QPainterPath path;
  // The text is laid out at 100 pixels and then scaled, so the shape keeps its detail whatever
  // height is asked for.
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  const double scale = height / box.height();
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(scale, scale);
  // The steps apply to points in reverse order: move the box centre to the origin, scale to the
  // wanted height, then move to `centre`.
  t.translate(-box.center().x(), -box.center().y());
  const QPainterPath placed = t.map(path);
  // The outline is 3% of the glyph height wide.
  p.setPen(QPen(outline, height * 0.03));
  p.setBrush(fill);
  p.drawPath(placed);
}

}  // namespace brisknot::cards_art
