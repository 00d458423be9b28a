/*
 * Paints the two built-in intro pictures: a 64 x 64 medallion logo and a 240 x 70 strip of four
 * running cards. Both are drawn on a separate layer first, then redrawn through DrawWithShadow
 * onto a fresh canvas, so the shadow follows the drawn shape. DrawRunner draws one card figure in
 * a 60 x 70 box, where the stride argument flips the swing of every limb. Runners alternates the
 * stride, so neighbouring figures are in opposite steps.
 */
#include "artwork/pictures/intro_pictures.h"

#include <cmath>
#include <numbers>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {
namespace {

// A gold medallion: four suits round a ruby centre with the initial.
QImage Logo() {
  QImage layer = Canvas(64, 64);
  {
    QPainter p(&layer);
    Prepare(p);
    const QPointF centre(31, 31);
    p.setPen(QPen(palette::kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(4, 4), QPointF(58, 58)));
    p.drawEllipse(centre, 29, 29);
    QRadialGradient ruby(centre - QPointF(6, 8), 30);
    ruby.setColorAt(0, QColor(0xF0, 0x40, 0x50));
    ruby.setColorAt(1, QColor(0x70, 0x04, 0x12));
    p.setBrush(ruby);
    p.drawEllipse(centre, 23, 23);
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
      // Angles start at -pi / 2, straight up in y-down coordinates, and step a quarter turn
      // clockwise: spades on top, hearts on the right, clubs below and diamonds on the left, each
      // 16.5 pixels from the centre.
      const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 2;
      const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * 16.5;
      p.setBrush(QColor(0xFF, 0xE8, 0xA8));
      p.drawPath(SuitPath(suits[i], QRectF(at.x() - 4.5, at.y() - 4.5, 9, 9)));
    }
    DrawText(p, QRectF(centre.x() - 12, centre.y() - 12, 24, 24), "B", GameFont(FontFace::Sans, 22),
             GoldGradient(QPointF(0, 20), QPointF(0, 42)), QColor(0x40, 0x00, 0x08), 1.2);
    QPainterPath disc;
    disc.addEllipse(centre, 29, 29);
    DrawGloss(p, disc, QRectF(2, 2, 58, 58), 80);
  }
  QImage image = Canvas(64, 64);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1, 1.5, 2, QColor(0, 0, 0, 150));
  return image;
}

// One running card: a little playing card with face, arms and legs.
void DrawRunner(QPainter& p, Suit suit, int stride) {
  const QPen limb(QColor(0x20, 0x18, 0x14), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  // swing is +1 for stride 0 and -1 for any other value, and every limb offset is multiplied by
  // it: the left shoe is at x = 6 in one stride and at x = 22 in the other.
  const qreal swing = stride == 0 ? 1 : -1;
  // Legs and shoes behind the body.
  p.setPen(limb);
  p.drawPolyline(QPolygonF({QPointF(24, 52), QPointF(20 - 4 * swing, 60), QPointF(16 - 8 * swing, 66)}));
  p.drawPolyline(QPolygonF({QPointF(36, 52), QPointF(40 + 4 * swing, 60), QPointF(42 + 8 * swing, 66)}));
  p.setPen(Qt::NoPen);
  p.setBrush(palette::kRuby);
  p.drawEllipse(QPointF(14 - 8 * swing, 66.5), 4.5, 2.6);
  p.drawEllipse(QPointF(45 + 8 * swing, 66.5), 4.5, 2.6);
  // Arms.
  p.setPen(limb);
  p.drawPolyline(QPolygonF({QPointF(14, 28), QPointF(7, 34 + 6 * swing), QPointF(5, 26 + 10 * swing)}));
  p.drawPolyline(QPolygonF({QPointF(46, 28), QPointF(53, 34 - 6 * swing), QPointF(56, 26 - 10 * swing)}));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(5, 26 + 10 * swing), 3, 3);
  p.drawEllipse(QPointF(56, 26 - 10 * swing), 3, 3);
  // The body leans into the run.
  p.save();
  p.translate(30, 32);
  p.rotate(6);
  p.translate(-30, -32);
  const QRectF body(13, 6, 34, 48);
  p.setPen(QPen(QColor(0x40, 0x38, 0x30), 1.2));
  QLinearGradient face(body.topLeft(), body.bottomRight());
  face.setColorAt(0, palette::kCardWhite);
  face.setColorAt(1, QColor(0xEA, 0xE4, 0xD8));
  p.setBrush(face);
  p.drawRoundedRect(body, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  p.drawPath(SuitPath(suit, QRectF(21, 28, 18, 18)));
  // A small corner pip at the card's top-left, above the large central one.
  p.drawPath(SuitPath(suit, QRectF(15.5, 8, 7, 7)));
  // Eyes and a smile.
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(0x20, 0x18, 0x14), 1));
  p.drawEllipse(QPointF(26, 19), 3.6, 4.2);
  p.drawEllipse(QPointF(34, 19), 3.6, 4.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x18, 0x14));
  p.drawEllipse(QPointF(27.2, 19.8), 1.7, 2.1);
  p.drawEllipse(QPointF(35.2, 19.8), 1.7, 2.1);
  p.setPen(QPen(QColor(0x20, 0x18, 0x14), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree: 140 degrees starting from 200 covers the lower part
  // of the ellipse, which forms the smile.
  p.drawArc(QRectF(26, 21, 9, 6), 200 * 16, 140 * 16);
  p.restore();
}

QImage Runners() {
  QImage strip = Canvas(240, 70);
  const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
  for (int i = 0; i < 4; ++i) {
    // Each figure gets its own 60 x 70 canvas, scaled to 96 % and nudged right by one scaled
    // pixel, which leaves a margin of about 1.4 pixels on the right and 2.8 at the bottom.
    QImage figure = Canvas(60, 70);
    {
      QPainter f(&figure);
      Prepare(f);
      f.scale(0.96, 0.96);
      f.translate(1, 0);
      // i % 2 alternates the strides, so hearts and diamonds share one step and spades and clubs
      // the other.
      DrawRunner(f, suits[i], i % 2);
    }
    // A painter opens on the strip for each figure only after the figure's own painter has ended;
    // figure i lands at x = 60 * i.
    QPainter p(&strip);
    Prepare(p);
    DrawWithShadow(p, figure, QPointF(60 * i, 0), 1, 1.5, 1, QColor(0, 0, 0, 130));
  }
  return strip;
}

}  // namespace

void MakeIntroPictures(ArtOutput& out) {
  out.SavePng(kBuiltIn, "Logo", Logo());
  out.SavePng(kBuiltIn, "ImageList1", Runners());
}

}  // namespace brisknot::art
