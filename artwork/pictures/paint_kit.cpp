/*
 * Shared painting helpers and the Sketch canvas. Canvases are transparent premultiplied ARGB.
 * Blurred splits each 8-bit channel into an int plane and runs three sliding-sum box blurs.
 * Silhouette and DrawWithShadow build soft shadows from a layer's alpha. The plaque, gloss and
 * text helpers save and restore the painter around their work, so the caller's pen, brush and clip
 * come back unchanged. Sketch pairs an image with a painter that is scaled from base coordinates
 * to pixels.
 */
#include "artwork/pictures/paint_kit.h"

#include <QFontMetricsF>

#include <algorithm>
#include <vector>

namespace brisknot::art {

QImage Canvas(int width, int height) {
  // Blurring each channel on its own is only right when colour is already weighted by alpha, as it
  // is in the premultiplied format. The fill is needed because a new QImage's pixels are
  // uninitialised.
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void Prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

// One horizontal and one vertical running-sum pass of a box blur.
void BoxBlurPass(std::vector<int>& channel, int width, int height, int radius) {
  // One buffer sized for the longer side serves both passes. Results are copied back only after a
  // whole line, so the window never reads values already blurred in this pass.
  std::vector<int> line(std::max(width, height));
  auto blurLine = [&](int count, auto at) {
    long sum = 0;
    const int span = 2 * radius + 1;
    // The first window covers -radius..radius with indices clamped, which repeats the edge pixel.
    // With radius 1 and values a b c d, the starting sum is a + a + b.
    for (int i = -radius; i <= radius; ++i) sum += at(std::clamp(i, 0, count - 1));
    for (int i = 0; i < count; ++i) {
      // The averages of 0..255 values stay in 0..255. Truncating division can lose up to one level
      // per pass.
      line[i] = static_cast<int>(sum / span);
      // The window slides by adding the pixel entering on the right and dropping the one leaving
      // on the left. Both indices are clamped in the same way as the first window, so the sum
      // stays consistent at both ends.
      sum += at(std::min(i + radius + 1, count - 1)) - at(std::max(i - radius, 0));
    }
    for (int i = 0; i < count; ++i) at(i) = line[i];
  };
  for (int y = 0; y < height; ++y)
    blurLine(width, [&](int x) -> int& { return channel[y * width + x]; });
  for (int x = 0; x < width; ++x)
    blurLine(height, [&](int y) -> int& { return channel[y * width + x]; });
}

}  // namespace

QImage Blurred(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A radius of zero or less returns the converted copy unblurred.
  if (radius <= 0) return image;
  const int width = image.width();
  const int height = image.height();
  // In a QRgb, shifts 0, 8, 16 and 24 select blue, green, red and alpha.
  for (int shift : {0, 8, 16, 24}) {
    std::vector<int> channel(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width; ++x) channel[y * width + x] = (row[x] >> shift) & 0xFF;
    }
    // Three passes at half the radius (at least 1) approximate one larger Gaussian. Radius 2 gives
    // three passes of a 3-wide box.
    for (int pass = 0; pass < 3; ++pass) BoxBlurPass(channel, width, height, std::max(1, radius / 2));
    for (int y = 0; y < height; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < width; ++x)
        row[x] = (row[x] & ~(0xFFu << shift)) | (static_cast<QRgb>(channel[y * width + x]) << shift);
    }
  }
  return image;
}

QImage Silhouette(const QImage& layer, const QColor& colour, int blur) {
  // Pad so the blur can spread beyond the layer's edges.
  const int pad = blur * 2;
  QImage shape = Canvas(layer.width() + 2 * pad, layer.height() + 2 * pad);
  {
    QPainter painter(&shape);
    painter.drawImage(pad, pad, layer);
    // SourceIn keeps the fill colour only where the layer has alpha, giving the layer's shape in
    // one colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), colour);
  }
  return Blurred(shape, blur);
}

void DrawWithShadow(QPainter& painter, const QImage& layer, QPointF at, qreal dx, qreal dy, int blur,
                    const QColor& shadow) {
  const int pad = blur * 2;
  // Shifting back by the padding lands the silhouette's unpadded origin at at + (dx, dy). The
  // layer is then drawn over it, unshifted.
  painter.drawImage(at + QPointF(dx - pad, dy - pad), Silhouette(layer, shadow, blur));
  painter.drawImage(at, layer);
}

QColor Mix(const QColor& a, const QColor& b, qreal t) {
  // Linear in float channels: t = 0 gives a, t = 1 gives b, and t = 0.5 the midpoint, alpha
  // included.
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QLinearGradient GoldGradient(QPointF from, QPointF to) {
  QLinearGradient gradient(from, to);
  gradient.setColorAt(0.0, palette::kGoldLight);
  gradient.setColorAt(0.35, palette::kGold);
  gradient.setColorAt(0.55, QColor(0xFF, 0xDE, 0x85));
  gradient.setColorAt(0.8, QColor(0xB0, 0x7A, 0x1E));
  gradient.setColorAt(1.0, palette::kGoldDark);
  return gradient;
}

QLinearGradient GlossGradient(const QRectF& rect, const QColor& base) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0.0, base.lighter(150));
  gradient.setColorAt(0.5, base);
  gradient.setColorAt(1.0, base.darker(170));
  return gradient;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

void DrawPlaque(QPainter& painter, const QRectF& rect, qreal radius, qreal rim, const QBrush& inner) {
  painter.save();
  painter.setPen(QPen(palette::kGoldDark, 1.0));
  painter.setBrush(GoldGradient(rect.topLeft(), rect.bottomRight()));
  painter.drawPath(RoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius));
  const QRectF panel = rect.adjusted(rim, rim, -rim, -rim);
  // The inner radius shrinks by 0.7 of the rim width, but not below 1. Radius 8 with rim 4 gives
  // 5.2.
  const qreal innerRadius = std::max<qreal>(1.0, radius - rim * 0.7);
  painter.setPen(QPen(QColor(0x6A, 0x40, 0x08, 200), 1.0));
  painter.setBrush(inner);
  painter.drawPath(RoundedRect(panel, innerRadius));
  // A fine light line just inside the rim reads as an engraved edge.
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(RoundedRect(panel.adjusted(1.5, 1.5, -1.5, -1.5), std::max<qreal>(1.0, innerRadius - 1.5)));
  painter.restore();
}

void DrawGloss(QPainter& painter, const QPainterPath& shape, const QRectF& bounds, int alpha) {
  painter.save();
  // IntersectClip keeps any clip the caller has set, so the gloss stays within both.
  painter.setClipPath(shape, Qt::IntersectClip);
  QLinearGradient gloss(bounds.topLeft(), QPointF(bounds.left(), bounds.top() + bounds.height() * 0.55));
  gloss.setColorAt(0.0, QColor(255, 255, 255, alpha));
  gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  // The ellipse reaches 10 % past each side and from 0.6 of the height above the top down to 0.5
  // below it. Only its lower arc crosses the shape, fading to clear at 55 % of the height.
  const QRectF upper(bounds.left() - bounds.width() * 0.1, bounds.top() - bounds.height() * 0.6,
                     bounds.width() * 1.2, bounds.height() * 1.1);
  painter.drawEllipse(upper);
  painter.restore();
}

QPainterPath CentredTextPath(const QRectF& box, const QString& text, const QFont& font) {
  QPainterPath path;
  // addText puts the baseline at y = 0, so the cap band spans -capHeight to 0.
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // Centre on the font's cap band rather than the ink, so texts with and
  // without descenders sit on the same line.
  const QFontMetricsF metrics(font);
  const qreal capMiddle = -metrics.capHeight() / 2.0;
  // Horizontally, the ink box is centred. Vertically, the baseline lands at the box centre plus
  // half the cap height: a cap height of 10 in a box centred at y 20 puts the baseline at 25.
  path.translate(box.center().x() - ink.center().x(), box.center().y() - capMiddle);
  return path;
}

void DrawText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QBrush& fill,
              const QColor& outline, qreal outlineWidth) {
  const QPainterPath path = CentredTextPath(box, text, font);
  painter.save();
  // The defaults (transparent colour, zero width) skip the outline entirely.
  if (outlineWidth > 0 && outline.alpha() > 0) {
    // The stroke is doubled because half of it falls inside the glyphs, where the fill that
    // follows covers it. That leaves about outlineWidth showing outside.
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(outline);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace brisknot::art

namespace brisknot::art {

Sketch::Sketch(qreal baseWidth, qreal baseHeight, qreal scale)
    : image_(Canvas(qRound(baseWidth * scale), qRound(baseHeight * scale))), painter_(&image_) {
  Prepare(painter_);
  // Scaling after Prepare lets all drawing use base coordinates.
  painter_.scale(scale, scale);
}

QImage Sketch::Finish() {
  // The painter must end before the image is handed over. After this it is inactive, so a Sketch
  // is finished once.
  painter_.end();
  return image_;
}

}  // namespace brisknot::art
