// Animal coats for the "Animals" backs.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "artwork/cards/back_drawing.h"
#include "artwork/cards/back_motifs.h"

namespace brisknot::cards_art {
namespace {

constexpr double kPi = std::numbers::pi;

// An irregular round blob: a closed curve through jittered points.
QPainterPath Blob(QPointF c, double radius, int seedI, int seedJ, double roughness) {
  const int n = 7;
  QPolygonF points;
  for (int k = 0; k < n; ++k) {
    const double a = 2 * kPi * k / n;
    const double r = radius * (1 - roughness + 2 * roughness * Scatter(seedI * 31 + k, seedJ, 7));
    points << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a) * 0.85);
  }
  QPainterPath path;
  path.moveTo((points[n - 1] + points[0]) / 2);
  for (int k = 0; k < n; ++k) path.quadTo(points[k], (points[k] + points[(k + 1) % n]) / 2);
  return path;
}

void Leopard(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.paper);
  const double step = 19;
  for (int j = 0; j * step < panel.height() + step; ++j)
    for (int i = 0; i * step < panel.width() + step; ++i) {
      const QPointF c(panel.left() + i * step + (j % 2) * step / 2 + (Scatter(i, j, 1) - 0.5) * 6,
                      panel.top() + j * step + (Scatter(i, j, 2) - 0.5) * 6);
      p.setPen(Qt::NoPen);
      p.setBrush(look.paper.darker(125));
      p.drawPath(Blob(c, 5, i, j, 0.2));
      // The rosette: broken dark spots around the lighter heart.
      p.setBrush(look.ink);
      const int spots = 4 + static_cast<int>(Scatter(i, j, 3) * 2);
      for (int k = 0; k < spots; ++k) {
        const double a = 2 * kPi * k / spots + Scatter(i, j, 4);
        p.drawPath(Blob(c + QPointF(6.5 * std::cos(a), 6 * std::sin(a)), 2.4, i * 9 + k, j, 0.35));
      }
    }
}

void Stripes(QPainter& p, const QRectF& panel, const BackLook& look, bool tiger) {
  p.fillRect(panel, look.paper);
  if (tiger) {
    QLinearGradient belly(panel.topLeft(), panel.topRight());
    belly.setColorAt(0, QColor(0, 0, 0, 40));
    belly.setColorAt(0.5, QColor(255, 255, 255, 60));
    belly.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(panel, belly);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(look.ink);
  const double gap = tiger ? 17 : 10;
  int k = 0;
  for (double y = panel.top() - 10; y < panel.bottom() + 10; y += gap, ++k) {
    // Each stripe tapers from one side towards the middle, bending on its way.
    for (int side = 0; side < 2; ++side) {
      const double x0 = side ? panel.right() + 2 : panel.left() - 2;
      const double dir = side ? -1 : 1;
      const double reach = panel.width() * (tiger ? 0.35 + 0.2 * Scatter(k, side, 5) : 0.55 + 0.1 * Scatter(k, side, 5));
      const double thick = tiger ? 3.5 : 4.2;
      const double bend = (Scatter(k, side, 6) - 0.5) * 14;
      const double yy = y + (side ? gap / 2 : 0);
      QPainterPath stripe;
      stripe.moveTo(x0, yy - thick);
      stripe.quadTo(x0 + dir * reach * 0.5, yy - thick + bend, x0 + dir * reach, yy + bend * 0.6);
      stripe.quadTo(x0 + dir * reach * 0.5, yy + thick + bend, x0, yy + thick);
      stripe.closeSubpath();
      p.drawPath(stripe);
    }
  }
}

void Giraffe(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.paper);
  const double step = 24;
  p.setPen(Qt::NoPen);
  for (int j = -1; j * step < panel.height() + step; ++j)
    for (int i = -1; i * step < panel.width() + step; ++i) {
      const QPointF c(panel.left() + i * step + (j % 2) * step / 2, panel.top() + j * step);
      QPolygonF patch;
      for (int k = 0; k < 6; ++k) {
        const double a = kPi / 6 + k * kPi / 3;
        const double r = step * (0.43 + 0.14 * (Scatter(i * 6 + k, j, 8) - 0.5));
        patch << c + QPointF(r * std::cos(a), r * std::sin(a));
      }
      // Patches with rounded corners and cream seams between them.
      const QColor patchColour = look.ink.lighter(100 + static_cast<int>(Scatter(i, j, 9) * 30));
      p.setBrush(patchColour);
      p.setPen(QPen(patchColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolygon(patch);
    }
}

void Scales(QPainter& p, const QRectF& panel, const BackLook& look, bool fish) {
  p.fillRect(panel, look.ink.darker(130));
  const double w = fish ? 14 : 10, h = fish ? 9 : 8;
  int row = 0;
  for (double y = panel.top() - h; y < panel.bottom() + h; y += h * 0.62, ++row) {
    for (double x = panel.left() - w + (row % 2) * w / 2; x < panel.right() + w; x += w) {
      QRadialGradient shine(QPointF(x, y + h * 0.3), w * 0.8);
      const bool band = !fish && static_cast<int>((y - panel.top()) / 40 + (x - panel.left()) / 60) % 2 == 0;
      shine.setColorAt(0, (band ? look.accent : look.ink).lighter(150));
      shine.setColorAt(1, band ? look.accent : look.ink);
      p.setBrush(shine);
      p.setPen(QPen(look.paper.darker(fish ? 100 : 160), 0.6));
      QPainterPath scale;
      scale.moveTo(x - w / 2, y);
      scale.cubicTo(x - w / 2, y + h, x + w / 2, y + h, x + w / 2, y);
      if (!fish) scale.quadTo(x, y - h * 0.2, x - w / 2, y);
      else scale.closeSubpath();
      p.drawPath(scale);
    }
  }
}

void Peacock(QPainter& p, const QRectF& panel, const BackLook& look) {
  QLinearGradient sheen(panel.topLeft(), panel.bottomRight());
  sheen.setColorAt(0, look.ink.lighter(130));
  sheen.setColorAt(1, look.ink.darker(130));
  p.fillRect(panel, sheen);
  const double stepX = 30, stepY = 34;
  for (int j = -1; j * stepY < panel.height() + stepY; ++j)
    for (int i = -1; i * stepX < panel.width() + stepX; ++i) {
      const QPointF c(panel.left() + i * stepX + (j % 2) * stepX / 2 + 8, panel.top() + j * stepY + 10);
      // Barbs fanning out behind the eye.
      p.setPen(QPen(look.accent.darker(110), 0.5));
      for (int b = -6; b <= 6; ++b) {
        const double a = kPi / 2 + b * 0.16;
        p.drawLine(c + QPointF(0, -4), c + QPointF(20 * std::cos(a) * 0.9, -4 - 22 * std::sin(a)));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(look.accent);
      p.drawEllipse(c, 9.5, 12);
      p.setBrush(QColor(0x1c, 0x9a, 0x8c));
      p.drawEllipse(c + QPointF(0, 1), 7, 9);
      p.setBrush(QColor(0x12, 0x2a, 0x7a));
      p.drawEllipse(c + QPointF(0, 2), 4.5, 5.5);
      p.setBrush(QColor(0x0a, 0x10, 0x30));
      p.drawEllipse(c + QPointF(0, 2.5), 2.2, 2.8);
    }
}

void Tortoise(QPainter& p, const QRectF& panel, const BackLook& look) {
  p.fillRect(panel, look.ink.darker(150));
  const double r = 15;
  const double dx = r * std::sqrt(3.0), dy = r * 1.5;
  for (int j = -1; j * dy < panel.height() + dy; ++j)
    for (int i = -1; i * dx < panel.width() + dx; ++i) {
      const QPointF c(panel.left() + i * dx + (j % 2) * dx / 2, panel.top() + j * dy);
      QPolygonF hex;
      for (int k = 0; k < 6; ++k) {
        const double a = kPi / 6 + k * kPi / 3;
        hex << c + QPointF((r - 1.5) * std::cos(a), (r - 1.5) * std::sin(a));
      }
      QRadialGradient amber(c + QPointF(-3, -3), r * 1.1);
      amber.setColorAt(0, look.accent.lighter(120));
      amber.setColorAt(0.55, look.accent.darker(130));
      amber.setColorAt(1, look.ink.darker(120));
      p.setPen(QPen(look.accent.darker(200), 0.8));
      p.setBrush(amber);
      p.drawPolygon(hex);
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0, 0, 0, 60), 0.6));
      for (double s = 0.7; s > 0.2; s -= 0.22) {
        QPolygonF ring;
        for (const QPointF& v : hex) ring << c + (v - c) * s;
        p.drawPolygon(ring);
      }
    }
}

}  // namespace

void PaintSkin(QPainter& p, const QRectF& panel, const BackLook& look) {
  switch (look.variant % 8) {
    case 0: return Leopard(p, panel, look);
    case 1: return Stripes(p, panel, look, false);
    case 2: return Stripes(p, panel, look, true);
    case 3: return Giraffe(p, panel, look);
    case 4: return Scales(p, panel, look, false);
    case 5: return Scales(p, panel, look, true);
    case 6: return Peacock(p, panel, look);
    default: return Tortoise(p, panel, look);
  }
}

}  // namespace brisknot::cards_art
