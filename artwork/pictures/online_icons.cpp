/*
 * Paints the online club's two 16 px face badges and the two 32 px server-lamp states, then saves
 * all four into the built-in set. Each picture gets its own painter on a transparent canvas, and
 * that painter is ended before the image is returned. Paint order matters: the outline and base
 * fill come first, then a clip path to the disc or globe, then the details, so hair, shoulders and
 * land never spill past the rim.
 */
#include "artwork/pictures/online_icons.h"

#include <QPainter>
#include <QRadialGradient>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

constexpr int kFaceSide = 16;
constexpr int kServerSide = 32;

// A head over shoulders on a round badge; the woman's wears long hair.
QImage Face(bool woman) {
  const QColor badge = woman ? QColor(0xD0, 0x50, 0x90) : QColor(0x30, 0x68, 0xC0);
  const QColor hair = woman ? QColor(0x6A, 0x3A, 0x18) : QColor(0x3A, 0x26, 0x14);
  const QColor skin(0xF8, 0xDC, 0xC0);
  const qreal s = kFaceSide;
  QImage image = Canvas(kFaceSide, kFaceSide);
  QPainter p(&image);
  Prepare(p);
  // Inset by half a pixel so the 1 px pen falls on pixel centres and stays inside the 16 x 16
  // canvas.
  const QRectF disc(0.5, 0.5, s - 1, s - 1);
  p.setPen(QPen(badge.darker(170), 1));
  p.setBrush(GlossGradient(disc, badge));
  p.drawEllipse(disc);
  QPainterPath inside;
  inside.addEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
  // The clip is half a pixel smaller than the outlined disc, so hair and shoulders cannot paint
  // over the rim pen.
  p.setClipPath(inside);
  p.setPen(Qt::NoPen);
  if (woman) {
    p.setBrush(hair);
    // The hair is painted before the shoulders and the head, which cover its lower part, so it
    // shows only around the head. At 16 px it spans x 4 to 12 and y 2.9 to 11.8.
    p.drawRoundedRect(QRectF(s * 0.25, s * 0.18, s * 0.5, s * 0.56), s * 0.2, s * 0.2);
  }
  p.setBrush(woman ? QColor(0xFF, 0xF0, 0xF6) : QColor(0xF2, 0xF6, 0xFF));
  // The shoulders ellipse runs past the badge's bottom edge (y 10.6 to 20.2 at 16 px), and the
  // clip cuts it to the disc's curve.
  p.drawEllipse(QRectF(s * 0.16, s * 0.66, s * 0.68, s * 0.6));
  p.setBrush(skin);
  p.drawEllipse(QPointF(s / 2, s * 0.43), s * 0.18, s * 0.2);
  if (!woman) {
    p.setBrush(hair);
    // Qt chord angles are in sixteenths of a degree, so this covers 15 to 165 degrees: the upper
    // cap of the head, drawn over the face.
    p.drawChord(QRectF(s * 0.31, s * 0.22, s * 0.38, s * 0.3), 15 * 16, 150 * 16);
  }
  p.end();
  return image;
}

// A globe on a server stand with a lamp: green and lit while the server is on,
// the globe greyed and the lamp red while it is off.
QImage Server(bool on) {
  const QColor sea = on ? QColor(0x28, 0x78, 0xD8) : QColor(0x86, 0x8A, 0x90);
  const QColor land = on ? QColor(0x3C, 0xB0, 0x48) : QColor(0xA8, 0xAC, 0xB0);
  const QColor lamp = on ? QColor(0x30, 0xE0, 0x40) : QColor(0xE0, 0x28, 0x20);
  QImage image = Canvas(kServerSide, kServerSide);
  QPainter p(&image);
  Prepare(p);
  // The stand: a small rack box under the globe.
  const QRectF stand(4.5, 22.5, 23, 8);
  p.setPen(QPen(QColor(0x30, 0x30, 0x34), 1));
  p.setBrush(GlossGradient(stand, QColor(0x58, 0x5C, 0x64)));
  p.drawRoundedRect(stand, 2, 2);
  p.setPen(QPen(QColor(0x20, 0x20, 0x24), 1));
  // The loop stops at 17 > 16, which gives three vent slots at x 8, 11 and 14.
  for (qreal x = 8; x <= 16; x += 3) p.drawLine(QPointF(x, 25), QPointF(x, 28.5));
  // The lamp, with a glow while lit.
  const QPointF lampCentre(23, 26.5);
  if (on) {
    // The glow's alpha fades from 200 at the lamp centre to 0 at radius 5.
    QRadialGradient glow(lampCentre, 5);
    glow.setColorAt(0, QColor(lamp.red(), lamp.green(), lamp.blue(), 200));
    glow.setColorAt(1, QColor(lamp.red(), lamp.green(), lamp.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lampCentre, 5, 5);
  }
  // Moving the gradient centre 0.8 px up and left puts a highlight on the bulb. The off lamp
  // darkens more toward its edge (130 against 110).
  QRadialGradient bulb(lampCentre - QPointF(0.8, 0.8), 3);
  bulb.setColorAt(0, lamp.lighter(170));
  bulb.setColorAt(1, lamp.darker(on ? 110 : 130));
  p.setPen(QPen(lamp.darker(220), 0.8));
  p.setBrush(bulb);
  p.drawEllipse(lampCentre, 2.4, 2.4);
  // The neck and the globe.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x48, 0x4C, 0x54));
  // The neck runs from y 19 to 23. It bridges the globe's bottom (11 + 9.5 = 20.5) and the stand's
  // top at 22.5.
  p.drawRect(QRectF(14.5, 19, 3, 4));
  const QPointF centre(16, 11);
  const qreal r = 9.5;
  QRadialGradient ocean(centre - QPointF(3, 3), r * 1.6);
  ocean.setColorAt(0, sea.lighter(150));
  ocean.setColorAt(1, sea.darker(140));
  p.setPen(QPen(sea.darker(200), 1));
  p.setBrush(ocean);
  p.drawEllipse(centre, r, r);
  QPainterPath globe;
  globe.addEllipse(centre, r - 0.5, r - 0.5);
  p.setClipPath(globe);
  p.setPen(Qt::NoPen);
  p.setBrush(land);
  p.drawEllipse(QRectF(8, 4, 7, 6));
  p.drawEllipse(QRectF(10, 9, 4, 7));
  p.drawEllipse(QRectF(17, 6, 6, 4));
  p.drawEllipse(QRectF(18, 10, 4, 8));
  // Meridian and parallels.
  p.setPen(QPen(QColor(255, 255, 255, on ? 110 : 80), 0.8));
  p.setBrush(Qt::NoBrush);
  // The meridian is an ellipse 0.45 of the globe's width. The three parallels at the centre and at
  // plus and minus r/2 are drawn full width, and the globe clip trims them.
  p.drawEllipse(centre, r * 0.45, r);
  p.drawLine(QPointF(centre.x() - r, centre.y()), QPointF(centre.x() + r, centre.y()));
  p.drawLine(QPointF(centre.x() - r, centre.y() - r * 0.5), QPointF(centre.x() + r, centre.y() - r * 0.5));
  p.drawLine(QPointF(centre.x() - r, centre.y() + r * 0.5), QPointF(centre.x() + r, centre.y() + r * 0.5));
  // The globe clip is dropped first. DrawGloss then intersects a clip of its own with the shine
  // path.
  p.setClipping(false);
  QPainterPath shine;
  shine.addEllipse(centre, r, r);
  DrawGloss(p, shine, QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), on ? 90 : 60);
  p.end();
  return image;
}

}  // namespace

void MakeOnlineIcons(ArtOutput& out) {
  out.SavePng(kBuiltIn, "FaceMan16", Face(false));
  out.SavePng(kBuiltIn, "FaceWoman16", Face(true));
  out.SavePng(kBuiltIn, "GTourOn", Server(true));
  out.SavePng(kBuiltIn, "GTourOff", Server(false));
}

}  // namespace brisknot::art
