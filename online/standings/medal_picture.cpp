#include "online/standings/medal_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "online/standings/square_picture.h"

namespace brisknot::online {
namespace {

struct Metal {
  QColor light, dark;
};

Metal MetalOf(int place) {
  switch (place) {
    case 1: return {QColor(0xFF, 0xE8, 0x80), QColor(0xB8, 0x86, 0x0B)};
    case 2: return {QColor(0xF4, 0xF4, 0xF8), QColor(0x8A, 0x8E, 0x98)};
    case 3: return {QColor(0xF0, 0xB8, 0x80), QColor(0x8C, 0x4A, 0x1C)};
    default: return {QColor(0xF0, 0xD8, 0x90), QColor(0x9A, 0x78, 0x30)};
  }
}

}  // namespace

QImage MedalPicture(int place, int side) {
  return SquarePicture(side, [&](QPainter& p) {
    const qreal s = side;
    // Two ribbon tails behind the disc.
    p.setPen(Qt::NoPen);
    const QColor ribbons[] = {QColor(0xC0, 0x20, 0x30), QColor(0x20, 0x40, 0xA0)};
    for (int tail = 0; tail < 2; ++tail) {
      const qreal x = tail == 0 ? s * 0.28 : s * 0.52;
      QPainterPath path;
      path.moveTo(x, 0);
      path.lineTo(x + s * 0.2, 0);
      path.lineTo(x + s * 0.2 + (tail == 0 ? s * 0.08 : -s * 0.08), s * 0.5);
      path.lineTo(x + (tail == 0 ? s * 0.08 : -s * 0.08), s * 0.5);
      path.closeSubpath();
      p.setBrush(ribbons[tail]);
      p.drawPath(path);
    }
    const Metal metal = MetalOf(place);
    const QRectF disc(s * 0.16, s * 0.3, s * 0.68, s * 0.68);
    QRadialGradient shine(disc.center() - QPointF(s * 0.1, s * 0.1), disc.width() * 0.6);
    shine.setColorAt(0, metal.light);
    shine.setColorAt(1, metal.dark);
    p.setBrush(shine);
    p.setPen(QPen(metal.dark.darker(130), s / 40));
    p.drawEllipse(disc);
    p.setPen(QPen(metal.light, s / 60));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06));
    QFont font("DejaVu Serif");
    font.setBold(true);
    font.setPixelSize(int(s * (place < 10 ? 0.36 : 0.28)));
    p.setFont(font);
    p.setPen(metal.dark.darker(160));
    p.drawText(disc.translated(s / 80, s / 80), Qt::AlignCenter, QString::number(place));
    p.setPen(Qt::white);
    p.drawText(disc, Qt::AlignCenter, QString::number(place));
  });
}

}  // namespace brisknot::online
