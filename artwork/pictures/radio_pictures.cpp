/*
 * Paints the main menu's radio corner as five images: the shelf, the radio set, and three state
 * overlays. Shelf and RadioSet each paint into a scratch layer inside a block, so that painter
 * ends before the layer is read. They then hand the layer to DrawWithShadow on a second canvas of
 * the same size. The dial and lamp helpers draw in the set's own coordinates through the shared
 * kCabinet, kDial and kLamp constants. The base set and every overlay use these same constants,
 * and the overlays are the same 146 x 72 size, so they line up with the set. MakeRadioPictures is
 * the only public entry point.
 */
#include "artwork/pictures/radio_pictures.h"

#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

// Size of the radio set and of every overlay; they must stay equal so an overlay drawn at the
// set's position covers the same pixels.
constexpr int kRadioW = 146, kRadioH = 72;
// The wooden body; the dial's light spill and the gilt bead are both derived from it by insetting,
// so moving it moves them too.
const QRectF kCabinet(3, 8, 140, 57);
// Dial window shared by the unlit, dead and lit dials so the overlays cover the base dial exactly.
const QRectF kDial(80, 16, 54, 20);
// Lamp centre shared by the unlit base lamp and the lit red and green overlay lamps.
const QPointF kLamp(107, 49);
const QColor kWalnut(0x6A, 0x34, 0x14);
const QColor kMahogany(0x7A, 0x3A, 0x16);

// Fine dark grain lines across a wooden face, clipped to it.
void DrawGrain(QPainter& p, const QPainterPath& face, const QRectF& bounds, int seed) {
  // Saved and restored so the clip and the empty brush do not leak into the caller's later
  // drawing.
  p.save();
  // IntersectClip keeps any clip the caller already set, so the grain stays inside both.
  p.setClipPath(face, Qt::IntersectClip);
  p.setBrush(Qt::NoBrush);
  for (int line = 0; line < 7; ++line) {
    QPainterPath grain;
    const qreal y0 = bounds.top() + bounds.height() * (line + 0.5) / 7;
    grain.moveTo(bounds.left(), y0);
    for (qreal x = bounds.left(); x <= bounds.right(); x += 6)
      grain.lineTo(x, y0 + 1.3 * std::sin(x / (9 + line + seed) + line * 1.9));
    p.setPen(QPen(QColor(0x20, 0x08, 0x00, 40 + 9 * (line % 3)), 0.8));
    p.drawPath(grain);
  }
  p.restore();
}

// The shelf, seen a little from above: a top, a front board with a gilt
// inlay and two scrolled consoles.
QImage Shelf() {
  // The shelf is drawn here without its shadow; the finished image is made from this layer below.
  QImage layer = Canvas(220, 54);
  {
    QPainter p(&layer);
    Prepare(p);
    // The consoles are drawn first so the front board, which spans y 12 to 24, covers their upper
    // ends, which start at y 22.
    for (qreal x : {36.0, 170.0}) {
      QPainterPath console;
      console.moveTo(x, 22);
      console.lineTo(x + 14, 22);
      console.cubicTo(x + 14, 34, x + 11, 40, x + 10.5, 44);
      // Sweeps 180 degrees clockwise, giving the rounded foot at the bottom of the console.
      console.arcTo(QRectF(x + 2, 40, 10, 10), 0, -180);
      console.cubicTo(x + 3, 40, x, 34, x, 22);
      p.setPen(QPen(kMahogany.darker(250), 1));
      p.setBrush(GlossGradient(QRectF(x, 22, 14, 28), kMahogany));
      p.drawPath(console);
      p.setPen(Qt::NoPen);
      p.setBrush(GoldGradient(QPointF(x, 42), QPointF(x + 14, 50)));
      p.drawEllipse(QPointF(x + 7, 45), 2.6, 2.6);
    }
    QPainterPath top;
    // The top is a trapezoid, 204 wide at the back and 218 wide at the front, so the shelf reads
    // as seen from above.
    top.moveTo(8, 1.5);
    top.lineTo(212, 1.5);
    top.lineTo(219, 12);
    top.lineTo(1, 12);
    top.closeSubpath();
    QLinearGradient surface(QPointF(0, 1), QPointF(0, 12));
    surface.setColorAt(0, kMahogany.darker(130));
    surface.setColorAt(1, kMahogany.lighter(135));
    p.setPen(QPen(kMahogany.darker(220), 0.8));
    p.setBrush(surface);
    p.drawPath(top);
    DrawGrain(p, top, QRectF(0, 1, 220, 11), 3);
    const QRectF front(0.5, 12, 219, 12);
    const QPainterPath board = RoundedRect(front, 3);
    p.setPen(QPen(kMahogany.darker(250), 1));
    p.setBrush(GlossGradient(front, kMahogany));
    p.drawPath(board);
    DrawGrain(p, board, front, 7);
    p.setPen(QPen(GoldGradient(QPointF(0, 16), QPointF(0, 20)), 1.6));
    p.drawLine(QPointF(6, 18), QPointF(214, 18));
    DrawGloss(p, board, front, 60);
  }
  // Second canvas of the same 220 x 54 size; the layer is passed to DrawWithShadow at (0, 0), so
  // the shelf keeps its place.
  QImage image = Canvas(220, 54);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 0, 2.5, 2, QColor(0, 0, 0, 150));
  return image;
}

// Unlit is the base set's dial, Dead is the unavailable overlay's dial and Lit is the playing
// overlay's dial.
enum class DialLight { Unlit, Dead, Lit };

void DrawDial(QPainter& p, DialLight light) {
  p.save();
  const QPainterPath window = RoundedRect(kDial, 4);
  QLinearGradient glass(kDial.topLeft(), kDial.bottomLeft());
  switch (light) {
    case DialLight::Unlit:
      glass.setColorAt(0, QColor(0xF4, 0xEA, 0xD0));
      glass.setColorAt(1, QColor(0xC8, 0xB8, 0x90));
      break;
    case DialLight::Dead:
      glass.setColorAt(0, QColor(0x70, 0x6C, 0x66));
      glass.setColorAt(1, QColor(0x40, 0x3C, 0x38));
      break;
    case DialLight::Lit:
      glass.setColorAt(0, QColor(0xFF, 0xF6, 0xC0));
      glass.setColorAt(1, QColor(0xFF, 0xB8, 0x38));
      break;
  }
  // The spill is painted before the window, so the window's glass covers its middle and only the
  // ring around it shows.
  if (light == DialLight::Lit) {
    // The backlight spills onto the cabinet round the window.
    p.save();
    // Clipped to the cabinet inset by 4, so the glow never spreads past the wooden face.
    p.setClipPath(RoundedRect(kCabinet.adjusted(4, 4, -4, -4), 9));
    // kDial grown by 8 and 7 gives (72, 9, 70, 34); the gradient radius is half its width, 35.
    const QRectF spillArea = kDial.adjusted(-8, -7, 8, 7);
    QRadialGradient spill(kDial.center(), spillArea.width() / 2);
    spill.setColorAt(0.55, QColor(0xFF, 0xC8, 0x50, 110));
    spill.setColorAt(1, QColor(0xFF, 0xC8, 0x50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawEllipse(spillArea);
    p.restore();
  }
  p.setPen(QPen(palette::kGoldDark, 1));
  p.setBrush(glass);
  p.drawPath(window);
  // The frequency scale: long and short ticks on two bands.
  const QColor ink = light == DialLight::Dead ? QColor(0x20, 0x20, 0x20, 120) : QColor(0x4A, 0x2A, 0x10, 200);
  p.setPen(QPen(ink, 0.8));
  for (int tick = 0; tick <= 20; ++tick) {
    // The 21 ticks run from 85 to 129 in steps of 2.2, leaving a 5 pixel margin at each end of the
    // 54 wide window.
    const qreal x = kDial.left() + 5 + tick * (kDial.width() - 10) / 20;
    // Every fifth tick (0, 5, 10, 15, 20) is long.
    const qreal length = tick % 5 == 0 ? 5 : 2.5;
    p.drawLine(QPointF(x, kDial.top() + 3), QPointF(x, kDial.top() + 3 + length));
    // The lower band carries only the even ticks, at 0.7 of their length (3.5 or 1.75).
    if (tick % 2 == 0) p.drawLine(QPointF(x, kDial.bottom() - 3), QPointF(x, kDial.bottom() - 3 - length * 0.7));
  }
  p.drawLine(QPointF(kDial.left() + 5, kDial.center().y()), QPointF(kDial.right() - 5, kDial.center().y()));
  // The dead dial has no needle; the other two place it at x 101, 21 pixels into the window.
  if (light != DialLight::Dead) {
    p.setPen(QPen(QColor(0xC8, 0x10, 0x20), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(kDial.left() + 21, kDial.top() + 2), QPointF(kDial.left() + 21, kDial.bottom() - 2));
  }
  // The dead glass gets a weaker gloss, 50 instead of 120.
  DrawGloss(p, window, kDial, light == DialLight::Dead ? 50 : 120);
  p.restore();
}

void DrawLampGlass(QPainter& p, const QColor& colour, bool lit) {
  p.save();
  // The halo is drawn only when lit, and before the glass so the lamp itself sits on top of it.
  if (lit) {
    QRadialGradient halo(kLamp, 11);
    halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 170));
    halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(kLamp, 11, 11);
  }
  QRadialGradient glass(kLamp - QPointF(1.5, 1.5), 6);
  // When unlit the colour argument is ignored and fixed brownish greys are used; RadioSet passes
  // black with lit false.
  glass.setColorAt(0, lit ? colour.lighter(190) : QColor(0x70, 0x60, 0x58));
  glass.setColorAt(0.5, lit ? colour : QColor(0x40, 0x34, 0x30));
  glass.setColorAt(1, lit ? colour.darker(160) : QColor(0x1C, 0x14, 0x10));
  p.setPen(QPen(GoldGradient(kLamp - QPointF(5, 5), kLamp + QPointF(5, 5)), 1.4));
  p.setBrush(glass);
  p.drawEllipse(kLamp, 4.6, 4.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, lit ? 210 : 110));
  p.drawEllipse(kLamp - QPointF(1.6, 1.7), 1.3, 1.0);
  p.restore();
}

void DrawKnob(QPainter& p, QPointF centre) {
  p.setPen(QPen(palette::kGoldDark, 1));
  p.setBrush(GoldGradient(centre - QPointF(7, 7), centre + QPointF(7, 7)));
  p.drawEllipse(centre, 7, 7);
  p.setPen(QPen(QColor(0x7A, 0x4E, 0x0C, 150), 0.7));
  // Twelve notches at 30 degree steps, as short strokes from radius 5.2 to 6.8 on the knob's rim.
  for (int notch = 0; notch < 12; ++notch) {
    const qreal angle = notch * std::numbers::pi / 6;
    const QPointF dir(std::cos(angle), std::sin(angle));
    p.drawLine(centre + dir * 5.2, centre + dir * 6.8);
  }
  p.setPen(Qt::NoPen);
  QRadialGradient cap(centre - QPointF(1.5, 2), 5);
  cap.setColorAt(0, palette::kGoldLight);
  cap.setColorAt(1, palette::kGold.darker(120));
  p.setBrush(cap);
  p.drawEllipse(centre, 4.4, 4.4);
}

QImage RadioSet() {
  QImage layer = Canvas(kRadioW, kRadioH);
  {
    QPainter p(&layer);
    Prepare(p);
    // Carrying handle and feet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::kGoldDark, 4.2, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
    // ellipse. The dark, wide stroke is drawn first and the narrower gold stroke over it, which
    // leaves a dark outline.
    p.drawArc(QRectF(48, 1.5, 50, 18), 0, 180 * 16);
    p.setPen(QPen(GoldGradient(QPointF(0, 1), QPointF(0, 10)), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(48, 1.5, 50, 18), 0, 180 * 16);
    p.setPen(QPen(palette::kGoldDark, 0.8));
    p.setBrush(GoldGradient(QPointF(0, 62), QPointF(0, 71)));
    for (qreal x : {16.0, 116.0}) p.drawRoundedRect(QRectF(x, 61, 14, 10), 3, 3);
    // The cabinet with a gilt bead inside its edge.
    const QPainterPath cabinet = RoundedRect(kCabinet, 12);
    p.setPen(QPen(kWalnut.darker(260), 1.2));
    p.setBrush(GlossGradient(kCabinet, kWalnut));
    p.drawPath(cabinet);
    DrawGrain(p, cabinet, kCabinet, 1);
    p.setPen(QPen(GoldGradient(kCabinet.topLeft(), kCabinet.bottomRight()), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(kCabinet.adjusted(3.5, 3.5, -3.5, -3.5), 9));
    // The speaker: dark cloth behind gilt slats.
    const QRectF grille(13, 16, 59, 41);
    const QPainterPath cloth = RoundedRect(grille, 8);
    p.setPen(QPen(palette::kGoldDark, 1));
    QRadialGradient weave(grille.center(), grille.width() * 0.6);
    weave.setColorAt(0, QColor(0x5A, 0x30, 0x18));
    weave.setColorAt(1, QColor(0x24, 0x10, 0x06));
    p.setBrush(weave);
    p.drawPath(cloth);
    // The clip to the cloth is saved and restored so the grille outline and the later dial are not
    // clipped.
    p.save();
    p.setClipPath(cloth);
    for (int slat = 0; slat < 9; ++slat) {
      // The nine slats stand 6.2 apart from x 18; the last one is at 67.6, inside the grille's
      // right edge at 72.
      const qreal x = grille.left() + 5 + slat * 6.2;
      p.setPen(QPen(palette::kGoldDark, 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(x, grille.top() + 4), QPointF(x, grille.bottom() - 4));
      p.setPen(QPen(GoldGradient(QPointF(0, grille.top()), QPointF(0, grille.bottom())), 1.4, Qt::SolidLine,
                    Qt::RoundCap));
      p.drawLine(QPointF(x, grille.top() + 4), QPointF(x, grille.bottom() - 4));
    }
    p.restore();
    p.setPen(QPen(GoldGradient(grille.topLeft(), grille.bottomRight()), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cloth);
    DrawDial(p, DialLight::Unlit);
    DrawKnob(p, QPointF(90, 49));
    DrawKnob(p, QPointF(124, 49));
    // The base set always shows the dark lamp; the Stopped and Playing overlays draw a lit lamp
    // over it.
    DrawLampGlass(p, Qt::black, false);
    DrawGloss(p, cabinet, kCabinet, 60);
  }
  QImage image = Canvas(kRadioW, kRadioH);
  QPainter p(&image);
  Prepare(p);
  // Offsets 1 and 2 with blur 2; the layer itself is placed at (0, 0) so the overlays still line
  // up.
  DrawWithShadow(p, layer, QPointF(0, 0), 1, 2, 2, QColor(0, 0, 0, 150));
  return image;
}

// A beamed pair of quavers, for the playing radio.
void DrawNotes(QPainter& p, QPointF at, qreal scale) {
  p.save();
  p.translate(at);
  p.scale(scale, scale);
  QPainterPath notes;
  notes.addEllipse(QPointF(0, 12), 3.2, 2.4);
  notes.addEllipse(QPointF(10, 10), 3.2, 2.4);
  notes.addRect(QRectF(2.4, 0, 1.3, 12));
  notes.addRect(QRectF(12.4, -2, 1.3, 12));
  QPainterPath beam;
  beam.moveTo(2.4, 0);
  beam.lineTo(13.7, -2);
  beam.lineTo(13.7, 1.2);
  beam.lineTo(2.4, 3.2);
  beam.closeSubpath();
  // The note heads, stems and beam are merged into one outline, so the pen traces only the outer
  // edge of the figure.
  notes = notes.united(beam);
  p.setPen(QPen(palette::kGoldDark, 1.2));
  p.setBrush(GoldGradient(QPointF(0, -2), QPointF(0, 15)));
  p.drawPath(notes);
  p.restore();
}

enum class RadioState { Unavailable, Stopped, Playing };

QImage StateOverlay(RadioState state) {
  // Same size as the set and scale 1, so the overlay's pixels match the base picture's.
  Sketch sketch(kRadioW, kRadioH, 1);
  QPainter& p = sketch.painter();
  switch (state) {
    case RadioState::Unavailable: {
      // The dead dial and dark lamp are painted over the base ones, so the overlay fully replaces
      // the unlit look.
      DrawDial(p, DialLight::Dead);
      DrawLampGlass(p, Qt::black, false);
      // A small red "no" sign on the dead dial.
      const QPointF sign(kDial.right() - 7, kDial.top() + 7);
      p.setPen(QPen(QColor(0x80, 0x00, 0x10), 1));
      p.setBrush(QColor(0xE0, 0x18, 0x28));
      p.drawEllipse(sign, 6.5, 6.5);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(sign.x() - 4, sign.y() - 1.2, 8, 2.4), 1, 1);
      break;
    }
    // Only the lamp changes when stopped; the unlit dial of the base picture shows through.
    case RadioState::Stopped: DrawLampGlass(p, QColor(0xF0, 0x20, 0x20), true); break;
    case RadioState::Playing:
      DrawDial(p, DialLight::Lit);
      DrawLampGlass(p, QColor(0x30, 0xF0, 0x50), true);
      DrawNotes(p, QPointF(14, 2), 1.0);
      // The second, smaller pair starts above the top edge (y -0.5), so part of it may fall
      // outside the picture.
      DrawNotes(p, QPointF(33, -0.5), 0.75);
      break;
  }
  return sketch.Finish();
}

}  // namespace

// Saves each image in the built-in set under the name given here.
void MakeRadioPictures(ArtOutput& out) {
  out.SavePng(kBuiltIn, "GPolkaNw", Shelf());
  out.SavePng(kBuiltIn, "GRadioA", RadioSet());
  out.SavePng(kBuiltIn, "GRadioB", StateOverlay(RadioState::Unavailable));
  out.SavePng(kBuiltIn, "GRadioR", StateOverlay(RadioState::Stopped));
  out.SavePng(kBuiltIn, "GRadioG", StateOverlay(RadioState::Playing));
}

}  // namespace brisknot::art
