#pragma once

// The shared brushes and building blocks of every picture, so the whole set
// keeps one look: gold rims, ivory plaques, soft shadows, glossy fills.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace brisknot::art {

// The house palette.
namespace palette {
inline const QColor kGoldLight{0xFF, 0xEC, 0xA8};
inline const QColor kGold{0xD9, 0xA8, 0x3A};
inline const QColor kGoldDark{0x7A, 0x4E, 0x0C};
inline const QColor kIvoryLight{0xFF, 0xFB, 0xF0};
inline const QColor kIvory{0xF2, 0xE4, 0xC4};
inline const QColor kInk{0x2A, 0x18, 0x0A};
inline const QColor kFelt{0x12, 0x6B, 0x3C};
inline const QColor kFeltDark{0x06, 0x33, 0x1B};
inline const QColor kRuby{0xC8, 0x10, 0x2E};
inline const QColor kCardWhite{0xFF, 0xFE, 0xFA};
}  // namespace palette

// A transparent canvas to paint on.
QImage Canvas(int width, int height);
// Antialiased painter with smooth pixmap transforms.
void Prepare(QPainter& painter);

// Three box-blur passes (close to a Gaussian) over every channel.
QImage Blurred(const QImage& image, int radius);
// The layer's silhouette in one colour, blurred: for shadows and glows.
QImage Silhouette(const QImage& layer, const QColor& colour, int blur);
// Draws the layer's shadow offset by (dx, dy), then the layer itself.
void DrawWithShadow(QPainter& painter, const QImage& layer, QPointF at, qreal dx, qreal dy, int blur,
                    const QColor& shadow = QColor(0, 0, 0, 150));

QColor Mix(const QColor& a, const QColor& b, qreal amountOfB);

// Polished gold running from light at `from` to dark at `to`.
QLinearGradient GoldGradient(QPointF from, QPointF to);
// A vertical glossy fill of one base colour: light top, base middle, deep bottom.
QLinearGradient GlossGradient(const QRectF& rect, const QColor& base);

QPainterPath RoundedRect(const QRectF& rect, qreal radius);

// A plaque: gold rim of `rim` pixels around a filled inner panel.
void DrawPlaque(QPainter& painter, const QRectF& rect, qreal radius, qreal rim, const QBrush& inner);
// A white glossy highlight over the upper part of a shape.
void DrawGloss(QPainter& painter, const QPainterPath& shape, const QRectF& bounds, int alpha = 110);

// Text as a path centred in `box`: optional outline, then fill.
void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
              const QBrush& fill, const QColor& outline = Qt::transparent, qreal outlineWidth = 0);
// The text's path with its ink box centred in `box`.
QPainterPath CentredTextPath(const QRectF& box, const QString& text, const QFont& font);

}  // namespace brisknot::art

namespace brisknot::art {

// A transparent picture of (base size x scale) pixels whose painter works in
// base coordinates, so the small and the "B" variant come from one drawing.
class Sketch {
 public:
  Sketch(qreal baseWidth, qreal baseHeight, qreal scale);
  QPainter& painter() { return painter_; }
  // Ends painting and hands over the picture.
  QImage Finish();

 private:
  QImage image_;
  QPainter painter_;
};

}  // namespace brisknot::art
