#include "artwork/calendar/holiday_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "artwork/calendar/calendar_picture_sizes.h"
#include "artwork/pictures/flags.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"

namespace brisknot::art {
namespace {

using Drawing = std::function<void(QPainter&)>;

const QColor kRed(0xD0, 0x18, 0x20);
const QColor kGreen(0x2E, 0x8B, 0x3A);
const QColor kBlue(0x1E, 0x4E, 0xA8);
const QColor kBrown(0x7A, 0x48, 0x20);
const QColor kOrange(0xF0, 0x8A, 0x10);

QPointF Polar(QPointF centre, qreal radius, qreal degrees) {
  const qreal a = degrees * std::numbers::pi / 180;
  return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
}

// Straight lines on from the path's current point through the points.
void LinesThrough(QPainterPath& path, std::initializer_list<QPointF> points) {
  for (const QPointF point : points) path.lineTo(point);
}

QPainterPath Heart(QPointF centre, qreal size) {
  QPainterPath path;
  const qreal s = size / 2;
  path.moveTo(centre + QPointF(0, s * 0.9));
  path.cubicTo(centre + QPointF(-s * 1.2, 0), centre + QPointF(-s * 0.9, -s * 1.1), centre + QPointF(0, -s * 0.45));
  path.cubicTo(centre + QPointF(s * 0.9, -s * 1.1), centre + QPointF(s * 1.2, 0), centre + QPointF(0, s * 0.9));
  return path;
}

void Fill(QPainter& p, const QPainterPath& path, const QBrush& brush, const QColor& outline = QColor(0, 0, 0, 140)) {
  p.setPen(QPen(outline, 0.8));
  p.setBrush(brush);
  p.drawPath(path);
}

// A flag on a pole, waving a little.
void FlagOnPole(QPainter& p, const std::function<void(QPainter&, const QRectF&)>& cloth) {
  p.setPen(Qt::NoPen);
  p.setBrush(QBrush(GoldGradient({4, 0}, {8, 0})));
  p.drawRect(QRectF(4, 6, 3, 62));
  p.drawEllipse(QPointF(5.5, 5), 3, 3);
  QImage flag = Canvas(44, 30);
  {
    QPainter f(&flag);
    Prepare(f);
    cloth(f, QRectF(0, 0, 44, 30));
  }
  // Light folds across the cloth.
  QPainter f(&flag);
  f.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  QLinearGradient folds(0, 0, 44, 0);
  for (int i = 0; i <= 4; ++i) folds.setColorAt(i / 4.0, QColor(i % 2 ? 0 : 255, i % 2 ? 0 : 255, i % 2 ? 0 : 255, 40));
  f.fillRect(flag.rect(), folds);
  f.end();
  p.drawImage(QPointF(7, 9), flag);
  p.setPen(QPen(QColor(0, 0, 0, 90), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(7, 9, 44, 30));
}

void NationalFlag(QPainter& p, const char* code) {
  FlagOnPole(p, [code](QPainter& f, const QRectF& r) { PaintNationalFlag(f, code, r); });
}

void UsFlag(QPainter& f, const QRectF& r) {
  for (int stripe = 0; stripe < 13; ++stripe) {
    f.fillRect(QRectF(r.left(), r.top() + stripe * r.height() / 13, r.width(), r.height() / 13 + 0.3),
               stripe % 2 ? Qt::white : QColor(0xB2, 0x22, 0x34));
  }
  const QRectF canton(r.left(), r.top(), r.width() * 0.42, r.height() * 7 / 13);
  f.fillRect(canton, QColor(0x3C, 0x3B, 0x6E));
  f.setPen(Qt::NoPen);
  f.setBrush(Qt::white);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      f.drawPath(StarPath(canton.topLeft() + QPointF(2 + col * 3.8 + (row % 2) * 1.9, 2.2 + row * 3.7), 1.3, 0.55));
    }
  }
}

void FirTree(QPainter& p) {
  p.fillRect(QRectF(24, 56, 6, 10), kBrown);
  for (int tier = 0; tier < 3; ++tier) {
    QPainterPath layer;
    const qreal top = 10 + tier * 13, bottom = 32 + tier * 13, half = 10 + tier * 6;
    layer.moveTo(27, top);
    layer.lineTo(27 + half, bottom);
    layer.lineTo(27 - half, bottom);
    layer.closeSubpath();
    Fill(p, layer, GlossGradient(layer.boundingRect(), kGreen), kGreen.darker(180));
  }
  const QColor baubles[] = {kRed, kBlue, palette::kGold, QColor(0xC0, 0x30, 0xC0), kOrange};
  const QPointF places[] = {{22, 30}, {33, 40}, {19, 50}, {30, 54}, {38, 60}};
  for (int i = 0; i < 5; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(baubles[i]);
    p.drawEllipse(places[i], 2.6, 2.6);
  }
  Fill(p, StarPath({27, 9}, 7, 3), QBrush(GoldGradient({20, 2}, {34, 16})), palette::kGoldDark);
}

void OpenBook(QPainter& p) {
  for (const int side : {-1, 1}) {
    QPainterPath page;
    page.moveTo(27, 30);
    page.cubicTo(27 + side * 8, 24, 27 + side * 18, 24, 27 + side * 25, 28);
    page.lineTo(27 + side * 25, 58);
    page.cubicTo(27 + side * 18, 54, 27 + side * 8, 54, 27, 60);
    page.closeSubpath();
    Fill(p, page, palette::kIvoryLight, palette::kInk);
    p.setPen(QPen(QColor(0x60, 0x60, 0x80), 0.8));
    for (int line = 0; line < 5; ++line) {
      const qreal y = 34 + line * 4.5;
      p.drawLine(QPointF(27 + side * 5, y), QPointF(27 + side * 21, y - 1));
    }
  }
  Fill(p, StarPath({27, 14}, 8, 3.5), QBrush(GoldGradient({19, 6}, {35, 22})), palette::kGoldDark);
}

void OrderStar(QPainter& p) {
  for (int ray = 0; ray < 16; ++ray) {
    QPainterPath beam;
    beam.moveTo(27, 36);
    beam.lineTo(Polar({27, 36}, 25, ray * 22.5 - 4));
    beam.lineTo(Polar({27, 36}, 25, ray * 22.5 + 4));
    beam.closeSubpath();
    Fill(p, beam, QBrush(GoldGradient({5, 14}, {49, 58})), palette::kGoldDark);
  }
  Fill(p, StarPath({27, 36}, 18, 7.5), QBrush(GlossGradient(QRectF(9, 18, 36, 36), kRed)), kRed.darker(200));
}

void StGeorgeRibbon(QPainter& p) {
  QPainterPath ribbon;
  ribbon.moveTo(27, 22);
  ribbon.cubicTo(10, 6, 2, 26, 20, 30);
  LinesThrough(ribbon, {{8, 66}, {16, 62}, {20, 68}, {27, 32}, {34, 68}, {38, 62}, {46, 66}, {34, 30}});
  ribbon.cubicTo(52, 26, 44, 6, 27, 22);
  p.save();
  p.setClipPath(ribbon);
  for (int stripe = -12; stripe < 20; ++stripe) {
    QPainterPath band;
    band.moveTo(stripe * 5, 0);
    LinesThrough(band, {{stripe * 5 + 5.0, 0}, {stripe * 5 + 45.0, 70}, {stripe * 5 + 40.0, 70}});
    band.closeSubpath();
    p.fillPath(band, stripe % 2 ? QColor(0x18, 0x10, 0x08) : kOrange);
  }
  p.restore();
  Fill(p, ribbon, Qt::NoBrush, QColor(0x40, 0x20, 0x00));
}

void EighthOfMarch(QPainter& p) {
  const QPainterPath eight = CentredTextPath(QRectF(2, 4, 34, 52), "8", GameFont(FontFace::Playful, 54));
  Fill(p, eight, QBrush(GlossGradient(eight.boundingRect(), QColor(0xE0, 0x30, 0x80))), QColor(0x70, 0x00, 0x30));
  p.setPen(QPen(kGreen, 2));
  p.drawLine(QPointF(40, 66), QPointF(40, 34));
  p.drawLine(QPointF(40, 54), QPointF(46, 46));
  QPainterPath tulip;
  tulip.moveTo(33, 22);
  LinesThrough(tulip, {{36, 28}, {40, 20}, {44, 28}, {47, 22}});
  tulip.cubicTo(48, 34, 44, 37, 40, 37);
  tulip.cubicTo(36, 37, 32, 34, 33, 22);
  Fill(p, tulip, QBrush(GlossGradient(tulip.boundingRect(), kRed)), kRed.darker(200));
}

void Shamrock(QPainter& p) {
  p.setPen(QPen(kGreen.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath stem;
  stem.moveTo(27, 38);
  stem.cubicTo(28, 50, 33, 58, 38, 66);
  p.setBrush(Qt::NoBrush);
  p.drawPath(stem);
  for (const qreal angle : {90.0, 210.0, 330.0}) {
    QTransform turn;
    turn.translate(27, 36);
    turn.rotate(90 - angle);
    const QPainterPath leaf = turn.map(Heart({0, -11}, 22).toReversed());
    Fill(p, leaf, QBrush(GlossGradient(leaf.boundingRect(), kGreen)), kGreen.darker(200));
  }
}

void JesterFace(QPainter& p) {
  QRadialGradient face(QPointF(24, 38), 22);
  face.setColorAt(0, QColor(0xFF, 0xF0, 0x80));
  face.setColorAt(1, QColor(0xF0, 0xB0, 0x10));
  Fill(p, [] { QPainterPath c; c.addEllipse(QPointF(27, 42), 20, 20); return c; }(), face, QColor(0x80, 0x50, 0x00));
  p.setBrush(palette::kInk);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(20, 37), 2.5, 3.5);
  p.drawEllipse(QPointF(34, 37), 2.5, 3.5);
  p.setPen(QPen(palette::kInk, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(15, 36, 24, 16), 200 * 16, 140 * 16);
  // The jester's cap.
  for (const int side : {-1, 1}) {
    QPainterPath horn;
    horn.moveTo(27, 24);
    horn.cubicTo(27 + side * 8, 6, 27 + side * 18, 4, 27 + side * 24, 14);
    horn.lineTo(27 + side * 16, 26);
    horn.closeSubpath();
    Fill(p, horn, side < 0 ? kRed : kBlue);
    p.setBrush(palette::kGold);
    p.drawEllipse(QPointF(27 + side * 24, 14), 3, 3);
  }
}

void MayDay(QPainter& p) {
  p.fillRect(QRectF(8, 8, 2.5, 60), kBrown);
  QPainterPath banner;
  banner.moveTo(10.5, 9);
  banner.cubicTo(25, 4, 32, 16, 48, 10);
  banner.lineTo(48, 32);
  banner.cubicTo(32, 38, 25, 26, 10.5, 31);
  banner.closeSubpath();
  Fill(p, banner, QBrush(GlossGradient(banner.boundingRect(), kRed)), kRed.darker(200));
  const QPainterPath one = CentredTextPath(QRectF(18, 12, 24, 18), "1", GameFont(FontFace::Sans, 18));
  Fill(p, one, palette::kGoldLight, palette::kGoldDark);
  for (int i = 0; i < 3; ++i) {
    const QPointF c(24 + i * 9, 48 + (i % 2) * 8);
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(c, c + QPointF(0, 14));
    for (int petal = 0; petal < 5; ++petal) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xFF, 0xFF, 0xFF));
      p.drawEllipse(Polar(c, 3.2, petal * 72), 2.6, 2.6);
    }
    p.setBrush(palette::kGold);
    p.drawEllipse(c, 1.8, 1.8);
  }
}

void Balloons(QPainter& p) {
  const QColor colours[] = {kRed, kBlue, QColor(0xF0, 0xC0, 0x10)};
  const QPointF places[] = {{16, 20}, {37, 16}, {27, 32}};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0.8));
    p.drawLine(places[i] + QPointF(0, 12), QPointF(27, 66));
  }
  for (int i = 0; i < 3; ++i) {
    QPainterPath balloon;
    balloon.addEllipse(places[i], 10, 12);
    QRadialGradient shine(places[i] - QPointF(4, 5), 14);
    shine.setColorAt(0, Mix(colours[i], Qt::white, 0.6));
    shine.setColorAt(1, colours[i]);
    Fill(p, balloon, shine, colours[i].darker(180));
  }
}

void MusicNotes(QPainter& p) {
  p.setPen(QPen(palette::kInk, 0.8));
  for (int line = 0; line < 5; ++line) p.drawLine(QPointF(2, 40 + line * 5), QPointF(52, 30 + line * 5));
  const auto note = [&p](QPointF head, qreal stem, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.save();
    p.translate(head);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 5, 3.5);
    p.restore();
    p.setPen(QPen(colour, 2));
    p.drawLine(head + QPointF(4.3, -1.5), head + QPointF(4.3, -stem));
    return head + QPointF(4.3, -stem);
  };
  const QPointF a = note({12, 46}, 30, kBlue);
  const QPointF b = note({28, 40}, 30, kBlue);
  p.setPen(QPen(kBlue, 4));
  p.drawLine(a, b);
  const QPointF c = note({42, 50}, 28, kRed);
  QPainterPath flag;
  flag.moveTo(c);
  flag.cubicTo(c + QPointF(8, 6), c + QPointF(10, 12), c + QPointF(5, 18));
  p.setPen(QPen(kRed, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(flag);
}

void Fireworks(QPainter& p) {
  p.fillRect(QRectF(0, 0, 54, 70), QColor(0x10, 0x18, 0x48));
  const QColor colours[] = {kRed, Qt::white, QColor(0x40, 0x90, 0xFF), palette::kGold};
  const QPointF centres[] = {{16, 18}, {38, 26}, {20, 46}, {40, 54}};
  for (int burst = 0; burst < 4; ++burst) {
    p.setPen(QPen(colours[burst], 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 12; ++ray) {
      p.drawLine(Polar(centres[burst], 3, ray * 30), Polar(centres[burst], 11, ray * 30));
      p.drawPoint(Polar(centres[burst], 13.5, ray * 30 + 15));
    }
  }
}

void Guitar(QPainter& p) {
  p.save();
  p.translate(27, 36);
  p.rotate(35);
  QPainterPath body;
  body.addEllipse(QPointF(0, 14), 13, 13);
  body.addEllipse(QPointF(0, -2), 10, 10);
  body.setFillRule(Qt::WindingFill);
  Fill(p, body.simplified(), QBrush(GlossGradient(QRectF(-13, -12, 26, 40), QColor(0xC0, 0x60, 0x18))), kBrown.darker());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x10, 0x08));
  p.drawEllipse(QPointF(0, 6), 4, 4);
  p.fillRect(QRectF(-2.5, -34, 5, 32), kBrown.darker(140));
  p.fillRect(QRectF(-4, -40, 8, 7), palette::kInk);
  p.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 0.5));
  for (const qreal x : {-1.5, 0.0, 1.5}) p.drawLine(QPointF(x, -34), QPointF(x, 20));
  p.restore();
}

void Poppy(QPainter& p) {
  p.setPen(QPen(kGreen.darker(130), 2.5));
  p.drawLine(QPointF(27, 40), QPointF(30, 68));
  for (int petal = 0; petal < 4; ++petal) {
    QPainterPath leaf;
    leaf.addEllipse(Polar({27, 30}, 9, petal * 90 + 45), 13, 13);
    Fill(p, leaf, QBrush(GlossGradient(leaf.boundingRect(), kRed)), kRed.darker(220));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x10, 0x10, 0x10));
  p.drawEllipse(QPointF(27, 30), 6, 6);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(27, 30), 2.2, 2.2);
}

void Monitor(QPainter& p) {
  Fill(p, RoundedRect(QRectF(2, 10, 50, 38), 3), QColor(0x30, 0x30, 0x38));
  p.fillRect(QRectF(6, 14, 42, 30), QColor(0x08, 0x30, 0x18));
  const QPainterPath code = CentredTextPath(QRectF(6, 15, 42, 12), "</>", GameFont(FontFace::Mono, 13));
  p.fillPath(code, QColor(0x50, 0xFF, 0x70));
  const QPainterPath number = CentredTextPath(QRectF(6, 29, 42, 12), "256", GameFont(FontFace::Mono, 12));
  p.fillPath(number, QColor(0x50, 0xFF, 0x70));
  p.fillRect(QRectF(22, 48, 10, 8), QColor(0x50, 0x50, 0x58));
  Fill(p, RoundedRect(QRectF(12, 56, 30, 5), 2), QColor(0x60, 0x60, 0x68));
}

void Spectacles(QPainter& p) {
  p.setPen(QPen(kBrown, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(27, 58), QPointF(21, 20));
  p.drawArc(QRectF(15, 14, 10, 10), 0, 180 * 16);
  p.setPen(QPen(palette::kInk, 2));
  p.setBrush(QColor(0xC8, 0xE8, 0xFF, 170));
  p.drawEllipse(QPointF(15, 46), 9, 8);
  p.drawEllipse(QPointF(39, 46), 9, 8);
  p.drawArc(QRectF(22, 40, 10, 8), 20 * 16, 140 * 16);
}

void Blackboard(QPainter& p) {
  Fill(p, QPainterPath([] { QPainterPath r; r.addRect(QRectF(2, 8, 50, 36)); return r; }()), kBrown);
  p.fillRect(QRectF(5, 11, 44, 30), QColor(0x20, 0x48, 0x30));
  p.fillPath(CentredTextPath(QRectF(5, 12, 44, 15), "ABC", GameFont(FontFace::Playful, 14)), Qt::white);
  p.fillPath(CentredTextPath(QRectF(5, 26, 44, 13), "2+2=4", GameFont(FontFace::Playful, 11)), Qt::white);
  QPainterPath apple;
  apple.addEllipse(QPointF(22, 58), 8, 8);
  apple.addEllipse(QPointF(31, 58), 8, 8);
  apple.setFillRule(Qt::WindingFill);
  Fill(p, apple.simplified(), QBrush(GlossGradient(QRectF(14, 50, 25, 16), kRed)), kRed.darker(200));
  p.setPen(QPen(kBrown, 1.5));
  p.drawLine(QPointF(27, 51), QPointF(29, 46));
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(32, 47), 3.5, 1.8);
}

void Pumpkin(QPainter& p) {
  for (const qreal dx : {-12.0, 12.0, -5.0, 5.0}) {
    QPainterPath lobe;
    lobe.addEllipse(QPointF(27 + dx, 44), 13, 19);
    QRadialGradient orange(QPointF(27 + dx - 4, 38), 20);
    orange.setColorAt(0, QColor(0xFF, 0xB0, 0x30));
    orange.setColorAt(1, QColor(0xC0, 0x50, 0x00));
    Fill(p, lobe, orange, QColor(0x80, 0x30, 0x00));
  }
  p.fillRect(QRectF(25, 18, 5, 8), kGreen.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x10, 0x00));
  p.drawPolygon(QPolygonF({QPointF(15, 40), QPointF(23, 40), QPointF(19, 33)}));
  p.drawPolygon(QPolygonF({QPointF(31, 40), QPointF(39, 40), QPointF(35, 33)}));
  QPainterPath mouth;
  mouth.moveTo(12, 48);
  for (int tooth = 0; tooth < 6; ++tooth) mouth.lineTo(15 + tooth * 5, tooth % 2 ? 50 : 54);
  mouth.lineTo(42, 48);
  mouth.cubicTo(36, 60, 18, 60, 12, 48);
  p.drawPath(mouth);
}

void Turkey(QPainter& p) {
  const QColor feathers[] = {kRed, kOrange, QColor(0xE8, 0xC0, 0x20), kBrown, kGreen.darker(120)};
  for (int i = 0; i < 9; ++i) {
    QPainterPath feather;
    feather.addEllipse(Polar({27, 44}, 16, 20 + i * 17.5), 6, 6);
    Fill(p, feather, feathers[i % 5], QColor(0x40, 0x20, 0x00));
  }
  QPainterPath body;
  body.addEllipse(QPointF(27, 48), 12, 14);
  Fill(p, body, QBrush(GlossGradient(body.boundingRect(), kBrown)), kBrown.darker(200));
  QPainterPath head;
  head.addEllipse(QPointF(27, 32), 6, 6);
  Fill(p, head, QColor(0x9A, 0x60, 0x30));
  p.setPen(Qt::NoPen);
  p.setBrush(kOrange);
  p.drawPolygon(QPolygonF({QPointF(25, 34), QPointF(29, 34), QPointF(27, 38)}));
  p.setBrush(kRed);
  p.drawEllipse(QPointF(28.5, 38), 1.5, 3);
  p.setBrush(palette::kInk);
  p.drawEllipse(QPointF(25, 31), 1.1, 1.1);
  p.drawEllipse(QPointF(29, 31), 1.1, 1.1);
  p.setPen(QPen(kOrange, 1.5));
  p.drawLine(QPointF(23, 61), QPointF(22, 68));
  p.drawLine(QPointF(31, 61), QPointF(32, 68));
}

void EasterEggs(QPainter& p) {
  const QColor colours[] = {kRed, kBlue, QColor(0xF0, 0xC0, 0x10)};
  const QPointF places[] = {{17, 46}, {37, 46}, {27, 30}};
  for (int i = 0; i < 3; ++i) {
    QPainterPath egg;
    egg.addEllipse(places[i], 11, 14);
    Fill(p, egg, QBrush(GlossGradient(egg.boundingRect(), colours[i])), colours[i].darker(200));
    p.save();
    p.setClipPath(egg);
    p.setPen(QPen(Qt::white, 1.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath zigzag;
    zigzag.moveTo(places[i] + QPointF(-12, 0));
    for (int z = 0; z < 8; ++z) zigzag.lineTo(places[i] + QPointF(-9 + z * 3, z % 2 ? 3 : -3));
    p.drawPath(zigzag);
    p.drawLine(places[i] + QPointF(-12, -7), places[i] + QPointF(12, -7));
    p.drawLine(places[i] + QPointF(-12, 7), places[i] + QPointF(12, 7));
    p.restore();
  }
  p.fillPath(CentredTextPath(QRectF(9, 58, 36, 11), "XB", GameFont(FontFace::Sans, 10)), kRed.darker(130));
}

QPainterPath Cross(const QRectF& upright, const QRectF& beam) {
  QPainterPath cross;
  cross.addRect(upright);
  cross.addRect(beam);
  cross.setFillRule(Qt::WindingFill);
  return cross.simplified();
}

void GlowBehind(QPainter& p, QPointF centre, qreal radius) {
  QRadialGradient glow(centre, radius);
  glow.setColorAt(0, QColor(0xFF, 0xF0, 0xA0, 200));
  glow.setColorAt(1, QColor(0xFF, 0xF0, 0xA0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius, radius);
}

void OrthodoxCross(QPainter& p) {
  GlowBehind(p, {27, 30}, 26);
  QPainterPath cross = Cross(QRectF(24, 4, 6, 64), QRectF(10, 20, 34, 6));
  cross.addRect(QRectF(18, 11, 18, 4));
  QPainterPath slant;
  slant.moveTo(16, 48);
  LinesThrough(slant, {{38, 41}, {38, 46}, {16, 53}});
  slant.closeSubpath();
  cross.addPath(slant);
  cross = cross.simplified();
  Fill(p, cross, QBrush(GoldGradient({10, 4}, {44, 68})), palette::kGoldDark);
}

void LatinCross(QPainter& p) {
  GlowBehind(p, {27, 28}, 26);
  const QPainterPath cross = Cross(QRectF(23, 4, 8, 64), QRectF(9, 18, 36, 8));
  Fill(p, cross, QBrush(GoldGradient({9, 4}, {45, 68})), palette::kGoldDark);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawEllipse(QPointF(27, 22), 3, 3);
}

void ChristmasStar(QPainter& p) {
  p.fillRect(QRectF(0, 0, 54, 70), QColor(0x0C, 0x14, 0x40));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (const QPointF star : {QPointF(6, 8), QPointF(46, 6), QPointF(10, 30), QPointF(48, 34), QPointF(40, 18)}) {
    p.drawEllipse(star, 0.9, 0.9);
  }
  GlowBehind(p, {27, 22}, 18);
  Fill(p, StarPath({27, 22}, 14, 4, 8), QBrush(GoldGradient({13, 8}, {41, 36})), palette::kGoldDark);
  // The stable under the star.
  QPainterPath stable;
  stable.moveTo(8, 54);
  LinesThrough(stable, {{27, 42}, {46, 54}, {46, 68}, {8, 68}});
  stable.closeSubpath();
  Fill(p, stable, kBrown, kBrown.darker(200));
  p.fillRect(QRectF(22, 56, 10, 12), QColor(0xFF, 0xD0, 0x60));
}

void Heartbeat(QPainter& p) {
  const QPainterPath big = Heart({27, 36}, 44);
  QRadialGradient red(QPointF(20, 26), 34);
  red.setColorAt(0, QColor(0xFF, 0x70, 0x80));
  red.setColorAt(1, QColor(0xB0, 0x00, 0x20));
  Fill(p, big, red, QColor(0x60, 0x00, 0x10));
  DrawGloss(p, big, big.boundingRect(), 90);
}

const std::map<QString, Drawing>& Drawings() {
  static const std::map<QString, Drawing> kDrawings{
      {"R_NEWYEAR", FirTree},
      {"R_USAFLAG", [](QPainter& p) { FlagOnPole(p, UsFlag); }},
      {"R_RUSZNAN", OpenBook},
      {"R_RUSORDN", OrderStar},
      {"R_RUSFLAG", [](QPainter& p) { NationalFlag(p, "ru"); }},
      {"R_LOVE000", Heartbeat},
      {"R_RUSGEOR", StGeorgeRibbon},
      {"R_8MARCH0", EighthOfMarch},
      {"R_USAPATR", Shamrock},
      {"R_1April0", JesterFace},
      {"R_1May000", MayDay},
      {"R_ISPFLAG", [](QPainter& p) { NationalFlag(p, "es"); }},
      {"R_FRAFLAG", [](QPainter& p) { NationalFlag(p, "fr"); }},
      {"R_BABY000", Balloons},
      {"R_FRAMUS0", MusicNotes},
      {"R_USA4JUL", Fireworks},
      {"R_USAELVI", Guitar},
      {"R_WAR0000", Poppy},
      {"R_ALLPROG", Monitor},
      {"R_OLD0000", Spectacles},
      {"R_DEUFLAG", [](QPainter& p) { NationalFlag(p, "de"); }},
      {"R_TEACHER", Blackboard},
      {"R_ENGFLAG", [](QPainter& p) { NationalFlag(p, "gb"); }},
      {"R_HALLO00", Pumpkin},
      {"R_USABLAG", Turkey},
      {"R_PASHA00", EasterEggs},
      {"R_PRAKRES", OrthodoxCross},
      {"R_ROGDEST", ChristmasStar},
      {"R_KATKRES", LatinCross},
  };
  return kDrawings;
}

}  // namespace

QImage HolidayPicture(const QString& name) {
  const auto drawing = Drawings().find(name);
  if (drawing == Drawings().end()) return {};
  QImage image = Canvas(kPictureWidth, kPictureHeight);
  QPainter p(&image);
  Prepare(p);
  drawing->second(p);
  return image;
}

}  // namespace brisknot::art
