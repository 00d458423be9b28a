#include "artwork/pictures/velvet.h"

#include <algorithm>
#include <cmath>

#include "artwork/cards/noise.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {

QImage Velvet(QSize size, const QColor& centre, const QColor& edge, std::uint32_t seed) {
  QImage image(size, QImage::Format_RGB32);
  const float halfW = size.width() / 2.0f, halfH = size.height() / 2.0f;
  // The nap is sized in pixels, not in fractions of the picture, so a small
  // dialog and the large table share one grain.
  constexpr float kNap = 1.0f / 90.0f;
  for (int y = 0; y < size.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const float dx = (x - halfW) / halfW, dy = (y - halfH) / halfH;
      // A soft oval light, falling off faster at the corners.
      const float fall = std::clamp(std::pow((dx * dx + dy * dy) / 2.0f, 0.8f) * 1.25f, 0.0f, 1.0f);
      const float nap = cards_art::FractalNoise(x * kNap, y * kNap * 1.6f, 4, seed) - 0.5f;
      const float fibre = cards_art::LatticeValue(x, y, seed + 7) - 0.5f;
      const float light = 1.0f + nap * 0.22f + fibre * 0.05f;
      auto channel = [&](int a, int b) {
        return std::clamp(static_cast<int>(std::lround((a + (b - a) * fall) * light)), 0, 255);
      };
      row[x] = qRgb(channel(centre.red(), edge.red()), channel(centre.green(), edge.green()),
                    channel(centre.blue(), edge.blue()));
    }
  }
  return image;
}

void DrawSuitDamask(QPainter& painter, const QRectF& area, qreal spacing, qreal pip, const QColor& colour) {
  const Suit order[] = {Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
  painter.save();
  painter.setClipRect(area, Qt::IntersectClip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  int row = 0;
  for (qreal y = area.top(); y < area.bottom() + spacing; y += spacing / 2, ++row) {
    int column = 0;
    // Odd rows sit between the pips of the rows either side.
    for (qreal x = area.left() + (row % 2) * spacing / 2; x < area.right() + spacing; x += spacing, ++column) {
      const Suit suit = order[(row + 2 * column) % 4];
      painter.drawPath(SuitPath(suit, QRectF(x - pip / 2, y - pip / 2, pip, pip)));
    }
  }
  painter.restore();
}

}  // namespace brisknot::art
