/*
 * Paints national flags with QPainter from simple geometry and turns them into the language flag
 * pictures. PaintNationalFlag picks a painter by two-letter code: Stripes handles the plain
 * tricolours and a dedicated function draws each flag with an emblem, each scaled to the rectangle
 * it is given. MakeLanguageFlags paints each flag listed by FlagPictureNames into a rounded cloth
 * clipped on a layer. It overlays a gradient of light and dark folds and an outline, then redraws
 * the layer with a shadow and saves it, stopping with false at the first code PaintNationalFlag
 * does not know.
 */
#include "artwork/pictures/flags.h"

#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/picture_names.h"
#include "artwork/pictures/shapes.h"

namespace brisknot::art {
namespace {

// Splits r into equal bands, one per colour in order, top to bottom or left to right. Each band is
// half a pixel longer than its share, so neighbouring bands overlap at fractional edges. Three
// colours over 96 pixels start bands at 0, 32 and 64, each 32.5 wide.
void Stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool vertical) {
  const int count = static_cast<int>(colours.size());
  int i = 0;
  for (const QColor& colour : colours) {
    const QRectF band = vertical ? QRectF(r.left() + r.width() * i / count, r.top(), r.width() / count + 0.5, r.height())
                                 : QRectF(r.left(), r.top() + r.height() * i / count, r.width(), r.height() / count + 0.5);
    p.fillRect(band, colour);
    ++i;
  }
}

void UnionFlag(QPainter& p, const QRectF& r) {
  const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
  p.fillRect(r, blue);
  // The clip keeps the 6-unit diagonal pens and their square ends inside r, and restore removes it
  // again along with the pen changes.
  p.save();
  p.setClipRect(r);
  const qreal unit = r.height() / 30.0;  // the flag is 60 x 30 units
  p.setPen(QPen(Qt::white, 6 * unit));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  // The red diagonals are offset anticlockwise (the counterchange).
  p.setPen(QPen(red, 2 * unit));
  const QPointF c = r.center();
  const QPointF d(r.width() / 2, r.height() / 2);
  const qreal len = std::hypot(d.x(), d.y());
  // n is the normal to the top-left to bottom-right diagonal, scaled to one unit. On a 60 x 30
  // flag, d is (30, 15) and len about 33.5, so n is about (-0.45, 0.89) units.
  const QPointF n(-d.y() / len * unit, d.x() / len * unit);  // normal to the main diagonal
  const QPointF m(d.y() / len * unit, d.x() / len * unit);   // normal to the other one
  // Each red half runs from the centre to a point one unit to the side of its corner, and the two
  // halves of a diagonal end on opposite sides.
  p.drawLine(c - d + n, c);
  p.drawLine(c, c + d - n);
  p.drawLine(c + QPointF(-d.x(), d.y()) - m, c);
  p.drawLine(c, c + QPointF(d.x(), -d.y()) + m);
  p.setPen(Qt::NoPen);
  // The white cross, 10 units wide, is painted after the diagonals so it covers their middle. The
  // red cross, 6 units wide, goes on top, leaving 2 units of white on each side.
  p.fillRect(QRectF(r.left(), c.y() - 5 * unit, r.width(), 10 * unit), Qt::white);
  p.fillRect(QRectF(c.x() - 5 * unit, r.top(), 10 * unit, r.height()), Qt::white);
  p.fillRect(QRectF(r.left(), c.y() - 3 * unit, r.width(), 6 * unit), red);
  p.fillRect(QRectF(c.x() - 3 * unit, r.top(), 6 * unit, r.height()), red);
  p.restore();
}

void ChineseFlag(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(0xEE, 0x1C, 0x25));
  // The grid is taken from the width, so a 96-pixel-wide cloth gives u = 3.2 and puts the large
  // star's centre at (16, 16) from the top-left.
  const qreal u = r.width() / 30.0;  // 30 x 20 grid
  const QColor yellow(0xFF, 0xFF, 0x00);
  p.setPen(Qt::NoPen);
  p.setBrush(yellow);
  p.drawPath(StarPath(r.topLeft() + QPointF(5 * u, 5 * u), 3 * u, 1.15 * u));
  const QPointF small[] = {{10, 2}, {12, 4}, {12, 7}, {10, 9}};
  // Each small star is turned toward the large star's centre: atan2 gives that direction in
  // degrees, plus a quarter turn, and the star is drawn around its own centre after the translate.
  for (const QPointF& at : small) {
    const QPointF centre = r.topLeft() + at * u;
    const QPointF toBig = r.topLeft() + QPointF(5 * u, 5 * u) - centre;
    p.save();
    p.translate(centre);
    p.rotate(std::atan2(toBig.y(), toBig.x()) * 180 / std::numbers::pi + 90);
    p.drawPath(StarPath(QPointF(0, 0), u, 0.38 * u));
    p.restore();
  }
}

void CzechFlag(QPainter& p, const QRectF& r) {
  Stripes(p, r, {Qt::white, QColor(0xD7, 0x14, 0x1A)}, false);
  QPainterPath wedge;
  wedge.moveTo(r.topLeft());
  // The wedge's point reaches the middle of the flag both across and down.
  wedge.lineTo(r.left() + r.width() / 2, r.center().y());
  wedge.lineTo(r.bottomLeft());
  wedge.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x11, 0x45, 0x7E));
  p.drawPath(wedge);
}

void JapaneseFlag(QPainter& p, const QRectF& r) {
  p.fillRect(r, Qt::white);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xBC, 0x00, 0x2D));
  // The disc's radius is 0.3 of the height; on a 63-pixel cloth, that is 18.9.
  p.drawEllipse(r.center(), r.height() * 0.3, r.height() * 0.3);
}

void SpanishFlag(QPainter& p, const QRectF& r) {
  const QColor red(0xAA, 0x15, 0x1B), yellow(0xF1, 0xBF, 0x00);
  p.fillRect(r, red);
  p.fillRect(QRectF(r.left(), r.top() + r.height() / 4, r.width(), r.height() / 2), yellow);
  // The coat of arms, simplified to a crowned shield between two pillars.
  const qreal h = r.height() / 2;
  const QPointF at(r.left() + r.width() * 0.32, r.center().y());
  p.setPen(QPen(QColor(0x70, 0x40, 0x10), h * 0.03));
  p.setBrush(QColor(0xC0, 0x30, 0x20));
  QPainterPath shield;
  shield.moveTo(at + QPointF(-h * 0.2, -h * 0.28));
  shield.lineTo(at + QPointF(h * 0.2, -h * 0.28));
  shield.lineTo(at + QPointF(h * 0.2, h * 0.1));
  shield.quadTo(at + QPointF(h * 0.2, h * 0.34), at + QPointF(0, h * 0.36));
  shield.quadTo(at + QPointF(-h * 0.2, h * 0.34), at + QPointF(-h * 0.2, h * 0.1));
  shield.closeSubpath();
  p.drawPath(shield);
  p.setBrush(QColor(0xE8, 0xC0, 0x40));
  p.drawRect(QRectF(at.x() - h * 0.38, at.y() - h * 0.22, h * 0.1, h * 0.5));
  p.drawRect(QRectF(at.x() + h * 0.28, at.y() - h * 0.22, h * 0.1, h * 0.5));
  p.drawRoundedRect(QRectF(at.x() - h * 0.18, at.y() - h * 0.44, h * 0.36, h * 0.14), h * 0.04, h * 0.04);
}

void KoreanFlag(QPainter& p, const QRectF& r) {
  p.fillRect(r, Qt::white);
  const qreal radius = r.height() / 4;
  const QPointF c = r.center();
  // atan2(2, 3) is about 33.7 degrees, the slope of a 3:2 rectangle's diagonal, and it is used
  // whatever the shape of r.
  const qreal tilt = std::atan2(2.0, 3.0) * 180 / std::numbers::pi;  // along the flag's diagonal
  p.save();
  p.translate(c);
  p.rotate(tilt);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xCD, 0x2E, 0x3A));
  // Qt's pie angles are in sixteenths of a degree. One half is filled red and the other blue; then
  // a small disc of each colour is drawn on the dividing line, in each half's opposite colour, to
  // make the interlocking curve.
  p.drawPie(QRectF(-radius, -radius, 2 * radius, 2 * radius), 0, 180 * 16);
  p.setBrush(QColor(0x00, 0x47, 0xA0));
  p.drawPie(QRectF(-radius, -radius, 2 * radius, 2 * radius), 180 * 16, 180 * 16);
  p.drawEllipse(QPointF(radius / 2, 0), radius / 2, radius / 2);
  p.setBrush(QColor(0xCD, 0x2E, 0x3A));
  p.drawEllipse(QPointF(-radius / 2, 0), radius / 2, radius / 2);
  p.restore();
  // The four trigrams: bars broken (false) or whole (true), outer bar first.
  const bool trigrams[4][3] = {{true, true, true}, {true, false, true}, {false, true, false}, {false, false, false}};
  // angles[t] turns trigram t to its own direction around the centre, mirrored about the tilted
  // axis.
  const qreal angles[4] = {180 + tilt, -tilt, 180 - tilt, tilt};
  // thick is radius / 6, and the bars start 1.25 radii out, 1.5 thicknesses apart. A broken bar is
  // two pieces, each 0.92 of the half-length, with a gap of 0.16 half-lengths in the middle.
  const qreal bar = radius * 0.5, thick = radius / 12 * 2;
  for (int t = 0; t < 4; ++t) {
    p.save();
    p.translate(c);
    p.rotate(angles[t]);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int b = 0; b < 3; ++b) {
      const qreal x = radius * 1.25 + b * thick * 1.5;
      if (trigrams[t][b]) {
        p.drawRect(QRectF(x, -bar, thick, 2 * bar));
      } else {
        p.drawRect(QRectF(x, -bar, thick, bar * 0.92));
        p.drawRect(QRectF(x, bar * 0.08, thick, bar * 0.92));
      }
    }
    p.restore();
  }
}

// The picture's size; the cloth inside it has a 2-pixel margin at the top, left and right and a
// 3-pixel margin at the bottom.
constexpr int kFlagWidth = 100, kFlagHeight = 68;

}  // namespace

// Codes are compared exactly, so only lower-case codes match; "GB" returns false.
bool PaintNationalFlag(QPainter& p, const QString& code, const QRectF& r) {
  if (code == "gb") UnionFlag(p, r);
  else if (code == "ru") Stripes(p, r, {Qt::white, QColor(0x00, 0x39, 0xA6), QColor(0xD5, 0x2B, 0x1E)}, false);
  else if (code == "de") Stripes(p, r, {Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}, false);
  else if (code == "fr") Stripes(p, r, {QColor(0x00, 0x23, 0x95), Qt::white, QColor(0xED, 0x29, 0x39)}, true);
  else if (code == "it") Stripes(p, r, {QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37)}, true);
  else if (code == "es") SpanishFlag(p, r);
  else if (code == "cn") ChineseFlag(p, r);
  else if (code == "cz") CzechFlag(p, r);
  else if (code == "jp") JapaneseFlag(p, r);
  else if (code == "kr") KoreanFlag(p, r);
  else return false;
  return true;
}

bool MakeLanguageFlags(ArtOutput& out) {
  for (const FlagPicture& flag : FlagPictureNames()) {
    const QRectF cloth(2, 2, kFlagWidth - 4, kFlagHeight - 5);
    QImage layer = Canvas(kFlagWidth, kFlagHeight);
    {
      QPainter p(&layer);
      Prepare(p);
      const QPainterPath shape = RoundedRect(cloth, 3);
      p.setClipPath(shape);
      if (!PaintNationalFlag(p, flag.countryCode, cloth)) return false;
      // Soft folds of light across the cloth, as if it moved in a breeze.
      QLinearGradient folds(cloth.topLeft(), cloth.topRight());
      // Nine colour stops across the width. sin(2.5 pi t) makes two and a half waves: stops are
      // white (up to alpha 34) where it is positive and black (up to alpha 30) where it is
      // negative. t = 0.25 gives sin(0.625 pi) ≈ 0.92, a white stop of alpha 31.
      for (int i = 0; i <= 8; ++i) {
        const qreal t = i / 8.0;
        const qreal light = std::sin(t * std::numbers::pi * 2.5);
        folds.setColorAt(t, light > 0 ? QColor(255, 255, 255, static_cast<int>(34 * light))
                                       : QColor(0, 0, 0, static_cast<int>(-30 * light)));
      }
      p.fillRect(cloth, folds);
      // Clipping is switched off before the outline, so the stroke, inset by half a pixel, is not
      // cut along the rounded edge.
      p.setClipping(false);
      p.setPen(QPen(QColor(0, 0, 0, 120), 1));
      p.setBrush(Qt::NoBrush);
      p.drawPath(RoundedRect(cloth.adjusted(0.5, 0.5, -0.5, -0.5), 3));
    }
    QImage image = Canvas(kFlagWidth, kFlagHeight);
    QPainter p(&image);
    Prepare(p);
    DrawWithShadow(p, layer, QPointF(0, 0), 1, 1.5, 1, QColor(0, 0, 0, 120));
    // The painter is ended before the image is saved, so all of the drawing is in the picture.
    p.end();
    out.SavePng(kBuiltIn, flag.name, image);
  }
  return true;
}

}  // namespace brisknot::art
