#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>

// Small drawing pieces the back motifs share.
namespace brisknot::cards_art {

// A repeatable pseudo-random number in [0, 1) for the i-th item of a motif.
double Scatter(int i, int j, std::uint32_t seed);

QPainterPath DiamondPath(QPointF centre, double halfWidth, double halfHeight);
QPainterPath RegularStar(QPointF centre, int points, double outer, double inner, double rotationDegrees);
// A pointed leaf from `base` towards `tip`, `width` at its widest.
QPainterPath LeafPath(QPointF base, QPointF tip, double width);

// A flower of `petals` rounded petals around a centre dot.
struct FlowerStyle {
  int petals = 6;
  double radius = 10;
  double petalWidth = 0.5;  // relative to the radius
  double rotation = 0;      // degrees
  QColor petal;
  QColor edge;              // petal outline; transparent for none
  QColor heart;
};
void DrawFlower(QPainter& p, QPointF centre, const FlowerStyle& style);

// A rose seen from above: rings of petals, darker inside.
void DrawRose(QPainter& p, QPointF centre, double radius, QColor colour);

// A glyph from a font as a filled shape, centred on `centre` with the given height.
void DrawGlyph(QPainter& p, const QString& text, QPointF centre, double height, QColor fill, QColor outline);

}  // namespace brisknot::cards_art
