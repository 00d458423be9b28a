#include "artwork/calendar/clock_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdint>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kFaceWidth = 115, kFaceHeight = 64;
// The digits stand at y 15 with their left edges at x 14, 34, 61 and 81; the
// colon at (55, 24).
constexpr int kDigitWidth = 18, kDigitHeight = 34;
constexpr int kColonWidth = 5, kColonHeight = 16;
const QColor kLit(0x40, 0xFF, 0xB0);

// Segments a..g of a seven-segment digit, as on a watch: a top, b upper right,
// c lower right, d bottom, e lower left, f upper left, g middle.
constexpr std::array<std::uint8_t, 10> kSegments{0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

QPainterPath Segment(int segment) {
  constexpr qreal w = kDigitWidth, h = kDigitHeight, t = 3.4, mid = h / 2;
  const auto horizontal = [](qreal y) {
    QPainterPath path;
    path.moveTo(3, y);
    path.lineTo(3 + t / 2, y - t / 2);
    path.lineTo(w - 3 - t / 2, y - t / 2);
    path.lineTo(w - 3, y);
    path.lineTo(w - 3 - t / 2, y + t / 2);
    path.lineTo(3 + t / 2, y + t / 2);
    path.closeSubpath();
    return path;
  };
  const auto vertical = [](qreal x, qreal top, qreal bottom) {
    QPainterPath path;
    path.moveTo(x, top);
    path.lineTo(x + t / 2, top + t / 2);
    path.lineTo(x + t / 2, bottom - t / 2);
    path.lineTo(x, bottom);
    path.lineTo(x - t / 2, bottom - t / 2);
    path.lineTo(x - t / 2, top + t / 2);
    path.closeSubpath();
    return path;
  };
  switch (segment) {
    case 0: return horizontal(t / 2 + 0.5);
    case 1: return vertical(w - 2.5, 2, mid - 1);
    case 2: return vertical(w - 2.5, mid + 1, h - 2);
    case 3: return horizontal(h - t / 2 - 0.5);
    case 4: return vertical(2.5, mid + 1, h - 2);
    case 5: return vertical(2.5, 2, mid - 1);
    default: return horizontal(mid);
  }
}

// The segments whose bits are set, lit in `colour` with a soft glow around them.
QImage LitSegments(std::uint8_t segments, const QColor& colour) {
  QImage image = Canvas(kDigitWidth, kDigitHeight);
  QImage lit = Canvas(kDigitWidth, kDigitHeight);
  QPainter p(&lit);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  for (int segment = 0; segment < 7; ++segment) {
    if (segments & (1 << segment)) p.drawPath(Segment(segment));
  }
  p.end();
  QPainter out(&image);
  Prepare(out);
  out.drawImage(0, 0, Silhouette(lit, colour, 2));
  out.drawImage(0, 0, lit);
  return image;
}

QImage Digit(int digit, const QColor& colour = kLit) { return LitSegments(kSegments[digit], colour); }

// The statistics dial's items, each with digits of its own colour: the stem
// and the colour by item, in the dial's order.
struct DialDigits {
  const char* stem;
  QColor colour;
};
const DialDigits kDialDigits[] = {
    {"GRClock", QColor(0xFF, 0x50, 0x40)}, {"GAClock", QColor(0x40, 0xE0, 0xFF)},
    {"GGClock", QColor(0x60, 0xFF, 0x60)}, {"GYClock", QColor(0xFF, 0xE0, 0x40)},
    {"GVClock", QColor(0xD0, 0x80, 0xFF)}, {"GLClock", QColor(0xFF, 0xA0, 0x30)},
    {"GNClock", QColor(0x70, 0x90, 0xFF)}};
constexpr std::uint8_t kMiddleSegment = 0x40;

QImage Colon() {
  QImage image = Canvas(kColonWidth, kColonHeight);
  QPainter p(&image);
  Prepare(p);
  p.setPen(Qt::NoPen);
  p.setBrush(kLit);
  p.drawEllipse(QRectF(0.5, 1, 4, 4));
  p.drawEllipse(QRectF(0.5, 11, 4, 4));
  return image;
}

QImage Face() {
  QImage image = Canvas(kFaceWidth, kFaceHeight);
  QPainter p(&image);
  Prepare(p);
  const QRectF outer(1, 1, kFaceWidth - 2, kFaceHeight - 2);
  DrawPlaque(p, outer, 10, 4, QColor(0x10, 0x14, 0x18));
  const QRectF glass = outer.adjusted(7, 7, -7, -7);
  QLinearGradient screen(glass.topLeft(), glass.bottomLeft());
  screen.setColorAt(0, QColor(0x0A, 0x20, 0x1C));
  screen.setColorAt(1, QColor(0x02, 0x0C, 0x0A));
  p.setPen(QPen(QColor(0, 0, 0, 200), 1));
  p.setBrush(screen);
  p.drawRoundedRect(glass, 5, 5);
  // The unlit segments show faintly behind the digits.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x40, 0xFF, 0xB0, 22));
  for (const int x : {14, 34, 61, 81}) {
    p.save();
    p.translate(x, 15);
    for (int segment = 0; segment < 7; ++segment) p.drawPath(Segment(segment));
    p.restore();
  }
  DrawGloss(p, RoundedRect(glass, 5), glass, 40);
  return image;
}

}  // namespace

bool MakeClockPictures(ArtOutput& out) {
  bool written = out.SavePng(kBuiltIn, "GClockBG", Face()) && out.SavePng(kBuiltIn, "GBClockP", Colon());
  for (int digit = 0; digit < 10; ++digit) {
    written = out.SavePng(kBuiltIn, QString("GBClock%1").arg(digit), Digit(digit)) && written;
  }
  for (const DialDigits& item : kDialDigits) {
    const QString stem = QString::fromLatin1(item.stem);
    for (int digit = 0; digit < 10; ++digit)
      written = out.SavePng(kBuiltIn, stem + QString::number(digit), Digit(digit, item.colour)) && written;
    written = out.SavePng(kBuiltIn, stem + "M", LitSegments(kMiddleSegment, item.colour)) && written;
  }
  return written;
}

}  // namespace brisknot::art
