/*
 * Paints the card table's built-in pictures and saves them through MakeTablePictures, which calls
 * the group makers in a fixed order. Card tints and card places come in a small and a big card
 * size from kCardSizes. Their pen widths and insets are scaled by unit, the width over the small
 * width: 1 for small, about 2.116 for big. Frames, labels and banners are instead drawn by Sketch
 * at scale 1 and at kBigScale. The framed panels, the pointer and the knock fist are painted on a
 * separate canvas first and then placed with DrawWithShadow.
 */
#include "artwork/pictures/table_pictures.h"

#include <cmath>
#include <numbers>

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {
namespace {

// The small set's pictures fill a 69 x 94 face; the others are drawn at the
// big set's card size and resized down by the table.
constexpr qreal kSmallW = 69, kSmallH = 94;
constexpr qreal kBigW = 146, kBigH = 198;
constexpr qreal kBigScale = 2.0;  // frames, banners and labels: window size 5 is twice the base

// suffix ends each image name; radius is the corner rounding at that size.
struct CardSize {
  const char* suffix;
  qreal width, height, radius;
};
constexpr CardSize kCardSizes[] = {{"Sm", kSmallW, kSmallH, 5}, {"Bg", kBigW, kBigH, 16}};

QImage CardTint(const CardSize& size, const QColor& colour) {
  Sketch sketch(size.width, size.height, 1);
  QPainter& p = sketch.painter();
  // Small cards give 1, big ones 146 / 69 ≈ 2.116, so a 5 unit stroke becomes about 10.6 pixels on
  // the big card.
  const qreal unit = size.width / kSmallW;
  const QRectF card(0, 0, size.width, size.height);
  const QPainterPath shape = RoundedRect(card, size.radius);
  // A light wash over the whole face keeps the card readable; the colour
  // gathers at the edges as a glow.
  QColor wash = colour;
  wash.setAlpha(70);
  p.setPen(Qt::NoPen);
  p.setBrush(wash);
  p.drawPath(shape);
  // The rim goes on its own canvas so that only the rim is blurred, not the wash under it.
  QImage rim = Canvas(qRound(size.width), qRound(size.height));
  {
    QPainter r(&rim);
    Prepare(r);
    QColor edge = colour;
    edge.setAlpha(235);
    r.setPen(QPen(edge, 5 * unit));
    r.setBrush(Qt::NoBrush);
    r.drawPath(RoundedRect(card.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit), size.radius));
  }
  // The clip keeps the blurred glow from spilling outside the card's rounded shape.
  p.setClipPath(shape);
  p.drawImage(0, 0, Blurred(rim, qRound(3 * unit)));
  QColor line = colour.darker(130);
  // The alpha is forced to 255, so the edge line is solid for every tint.
  line.setAlpha(255);
  p.setPen(QPen(line, 1.6 * unit));
  p.setBrush(Qt::NoBrush);
  p.drawPath(RoundedRect(card.adjusted(0.8 * unit, 0.8 * unit, -0.8 * unit, -0.8 * unit), size.radius));
  return sketch.Finish();
}

void MakeCardTints(ArtOutput& out) {
  struct Tint {
    const char* name;
    QColor colour;
  };
  const Tint tints[] = {{"Black", QColor(0x10, 0x10, 0x18)},  {"Red", QColor(0xE8, 0x18, 0x28)},
                        {"Navy", QColor(0x18, 0x30, 0xA0)},   {"Green", QColor(0x10, 0xB0, 0x40)},
                        {"Yellow", QColor(0xFF, 0xCC, 0x00)}, {"Violet", QColor(0x9A, 0x30, 0xE8)},
                        {"Aqua", QColor(0x00, 0xC8, 0xE0)},   {"Orang", QColor(0xFF, 0x80, 0x10)}};
  // Sizes are the outer loop, giving 8 tints x 2 sizes = 16 images named like "GCardRedSm".
  for (const CardSize& size : kCardSizes)
    for (const Tint& tint : tints)
      out.SavePng(kBuiltIn, QString("GCard%1%2").arg(tint.name, size.suffix), CardTint(size, tint.colour));
}

// The card-shaped place the piles and the knock place sit on.
void DrawPlace(QPainter& p, const CardSize& size, const QColor& glow, int fillAlpha) {
  const qreal unit = size.width / kSmallW;
  const QRectF card(0, 0, size.width, size.height);
  QColor fill = glow;
  fill.setAlpha(fillAlpha);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(RoundedRect(card, size.radius));
  QColor border = glow;
  border.setAlpha(170);
  p.setPen(QPen(border, 1.5 * unit, Qt::DashLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // A dashed border inset 3 units, with its corners rounded to 0.7 of the card radius.
  p.drawPath(RoundedRect(card.adjusted(3 * unit, 3 * unit, -3 * unit, -3 * unit), size.radius * 0.7));
}

QImage EmptyPlace(const CardSize& size) {
  Sketch sketch(size.width, size.height, 1);
  QPainter& p = sketch.painter();
  DrawPlace(p, size, QColor(0xFF, 0xF6, 0xD8), 40);
  const qreal unit = size.width / kSmallW;
  const qreal pip = 13 * unit;
  const QPointF centre(size.width / 2, size.height / 2);
  const QPointF offsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF6, 0xD8, 80));
  for (int i = 0; i < 4; ++i) {
    // The four pips sit in a diamond 0.85 of a pip from the centre; on the small card that is 13 x
    // 0.85 = 11.05 pixels.
    const QPointF at = centre + offsets[i] * pip * 0.85;
    p.drawPath(SuitPath(suits[i], QRectF(at.x() - pip / 2, at.y() - pip / 2, pip, pip)));
  }
  return sketch.Finish();
}

QImage KnockPlace(const CardSize& size, bool canKnock) {
  Sketch sketch(size.width, size.height, 1);
  QPainter& p = sketch.painter();
  const qreal unit = size.width / kSmallW;
  if (canKnock) {
    // A warm glow that says "knock here".
    QRadialGradient glow(QPointF(size.width / 2, size.height / 2), size.height * 0.6);
    glow.setColorAt(0, QColor(0xFF, 0xE6, 0x80, 150));
    glow.setColorAt(1, QColor(0x40, 0xC0, 0x60, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(RoundedRect(QRectF(0, 0, size.width, size.height), size.radius));
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x70), 2.2 * unit));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(QRectF(1.5 * unit, 1.5 * unit, size.width - 3 * unit, size.height - 3 * unit),
                           size.radius * 0.85));
  } else {
    DrawPlace(p, size, QColor(0xD0, 0xD0, 0xD0), 30);
  }
  // The fist canvas is 52 units square: 52 pixels small, and qRound(110.03) = 110 big.
  const qreal side = 52 * unit;
  QImage fist = Canvas(qRound(side), qRound(side));
  {
    QPainter f(&fist);
    Prepare(f);
    // Scales the fist's 100 x 100 design box onto the canvas.
    f.scale(side / 100.0, side / 100.0);
    // A knock that is not allowed gets a grey, faded fist and a lighter shadow (alpha 70 instead
    // of 150).
    if (!canKnock) f.setOpacity(0.55);
    DrawKnockFist(f, canKnock);
  }
  // Centred on the card, with the shadow offset and blur in units as well.
  DrawWithShadow(p, fist, QPointF((size.width - side) / 2, (size.height - side) / 2), 1.5 * unit, 2 * unit,
                 qRound(2 * unit), QColor(0, 0, 0, canKnock ? 150 : 70));
  return sketch.Finish();
}

void MakePlaces(ArtOutput& out) {
  for (const CardSize& size : kCardSizes) {
    // Names are built from the size suffix, e.g. "GCard0Sm", "GKnockYBg".
    out.SavePng(kBuiltIn, QString("GCard0%1").arg(size.suffix), EmptyPlace(size));
    out.SavePng(kBuiltIn, QString("GKnockY%1").arg(size.suffix), KnockPlace(size, true));
    out.SavePng(kBuiltIn, QString("GKnockN%1").arg(size.suffix), KnockPlace(size, false));
  }
}

QLinearGradient IvoryGradient(const QRectF& rect) {
  QLinearGradient ivory(rect.topLeft(), rect.bottomLeft());
  ivory.setColorAt(0, palette::kIvoryLight);
  ivory.setColorAt(1, palette::kIvory);
  return ivory;
}

// The label over the stock and the knock place: the count is written on it in blue.
QImage PileLabel(qreal scale) {
  Sketch sketch(58, 25, scale);
  DrawPlaque(sketch.painter(), QRectF(0.5, 0.5, 57, 24), 7, 2.2, IvoryGradient(QRectF(0, 0, 58, 25)));
  return sketch.Finish();
}

// The corner suit pips that mark every frame as part of the card table.
void DrawCornerPips(QPainter& p, const QRectF& inner, qreal pip, int alpha) {
  const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Clubs, Suit::Diamonds};
  // The suits go clockwise from the top left: hearts, spades, diamonds, clubs. Each entry is the
  // pip square's top-left corner, so every pip sits just inside its corner of inner.
  const QPointF corners[] = {inner.topLeft(), inner.topRight() - QPointF(pip, 0),
                             inner.bottomLeft() - QPointF(0, pip), inner.bottomRight() - QPointF(pip, pip)};
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    QColor colour = SuitColour(suits[i]);
    colour.setAlpha(alpha);
    p.setBrush(colour);
    p.drawPath(SuitPath(suits[i], QRectF(corners[i], QSizeF(pip, pip))));
  }
  p.restore();
}

// Score tab and deal counter: an ivory plaque in a gold rim.
QImage TabFrame(qreal scale, const QColor& tint) {
  Sketch sketch(130, 60, scale);
  QPainter& p = sketch.painter();
  const QRectF rect(1, 1, 128, 58);
  QLinearGradient inner(rect.topLeft(), rect.bottomLeft());
  inner.setColorAt(0, palette::kIvoryLight);
  // The score and deal tabs differ only here: the bottom stop is Mix of ivory and the tint with
  // weight 0.12.
  inner.setColorAt(1, Mix(palette::kIvory, tint, 0.12));
  DrawPlaque(p, rect, 10, 4, inner);
  DrawCornerPips(p, rect.adjusted(7, 7, -7, -7), 7, 150);
  return sketch.Finish();
}

// The chat memo: lined paper for four lines of text.
QImage MemoFrame(qreal scale) {
  Sketch sketch(130, 90, scale);
  QPainter& p = sketch.painter();
  const QRectF rect(1, 1, 128, 88);
  DrawPlaque(p, rect, 10, 4, IvoryGradient(rect));
  p.setPen(QPen(QColor(0x80, 0xA0, 0xC8, 110), 0.8));
  // Four ruled lines at y 20, 34, 48 and 62, with a margin line at x 16.
  for (int row = 1; row <= 4; ++row) p.drawLine(QPointF(12, 14 * row + 6), QPointF(118, 14 * row + 6));
  p.setPen(QPen(QColor(0xD0, 0x50, 0x50, 110), 0.8));
  p.drawLine(QPointF(16, 8), QPointF(16, 82));
  return sketch.Finish();
}

void MakeFrames(ArtOutput& out) {
  out.SavePng(kBuiltIn, "GKolodaSmall", PileLabel(1));
  out.SavePng(kBuiltIn, "GKolodaSmallB", PileLabel(kBigScale));
  const QColor scoreTint(0xE0, 0x60, 0x40), dealTint(0x50, 0x80, 0xE0);
  out.SavePng(kBuiltIn, "RamkaCGSm", TabFrame(1, scoreTint));
  out.SavePng(kBuiltIn, "RamkaCGBg", TabFrame(kBigScale, scoreTint));
  out.SavePng(kBuiltIn, "RamkaCBSm", TabFrame(1, dealTint));
  out.SavePng(kBuiltIn, "RamkaCBBg", TabFrame(kBigScale, dealTint));
  out.SavePng(kBuiltIn, "RamkaERSm", MemoFrame(1));
  out.SavePng(kBuiltIn, "RamkaERBg", MemoFrame(kBigScale));
}

// A name banner: a glossy ribbon the name is written on in white.
QImage NameBanner(qreal scale, const QColor& colour) {
  Sketch sketch(160, 20, scale);
  QPainter& p = sketch.painter();
  const QRectF rect(0.5, 0.5, 159, 19);
  const QPainterPath ribbon = RoundedRect(rect, 9.5);
  p.setPen(QPen(palette::kGoldDark, 0.8));
  p.setBrush(GoldGradient(rect.topLeft(), rect.bottomLeft()));
  p.drawPath(ribbon);
  // Inset by 1.6, so a gold rim of that width shows around the coloured band.
  const QRectF inner = rect.adjusted(1.6, 1.6, -1.6, -1.6);
  const QPainterPath band = RoundedRect(inner, 8);
  QLinearGradient fill(inner.topLeft(), inner.bottomLeft());
  fill.setColorAt(0, colour.lighter(130));
  fill.setColorAt(0.55, colour);
  fill.setColorAt(1, colour.darker(160));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(band);
  DrawGloss(p, band, inner, 90);
  return sketch.Finish();
}

void MakeBanners(ArtOutput& out) {
  struct Banner {
    const char* name;
    QColor colour;
  };
  const Banner banners[] = {{"SPBlue", QColor(0x1E, 0x58, 0xC8)},   {"SPGreen", QColor(0x17, 0x8A, 0x3E)},
                            {"SPRed", QColor(0xC0, 0x1A, 0x2A)},    {"SPYellow", QColor(0xC8, 0x8A, 0x08)},
                            {"SPFiolet", QColor(0x7E, 0x2A, 0xB8)}};
  for (const Banner& banner : banners) {
    out.SavePng(kBuiltIn, banner.name, NameBanner(1, banner.colour));
    // Each banner has a big version at kBigScale, named with a trailing "B".
    out.SavePng(kBuiltIn, QString(banner.name) + "B", NameBanner(kBigScale, banner.colour));
  }
}

QImage TurnPointer(qreal scale) {
  Sketch sketch(60, 40, scale);
  // The hand canvas is already in pixel size (30 x 20 at scale 0.5), and the painter is scaled so
  // the 60 x 40 design fits it.
  QImage hand = Canvas(qRound(60 * scale), qRound(40 * scale));
  {
    QPainter h(&hand);
    Prepare(h);
    h.scale(scale, scale);
    DrawPointingHand(h, palette::kRuby);
  }
  QPainter& p = sketch.painter();
  // Drops the sketch painter's transform, because the hand layer is already scaled and must not be
  // scaled again.
  p.resetTransform();
  DrawWithShadow(p, hand, QPointF(0, 0), scale, scale, qRound(scale * 1.5), QColor(0, 0, 0, 110));
  return sketch.Finish();
}

// The tournament move clock: a stopwatch face the seconds are written on.
QImage TurnClock(const QColor& face, const QColor& tick) {
  Sketch sketch(40, 40, 1);
  QPainter& p = sketch.painter();
  const QPointF centre(20, 21);
  p.setPen(QPen(palette::kGoldDark, 1));
  p.setBrush(GoldGradient(QPointF(0, 0), QPointF(0, 8)));
  // The stem block at the top centre of the stopwatch, above the case.
  p.drawRoundedRect(QRectF(16.5, 0.5, 7, 5), 1.5, 1.5);
  p.setBrush(GoldGradient(QPointF(4, 4), QPointF(36, 40)));
  p.drawEllipse(centre, 18.5, 18.5);
  QRadialGradient fill(centre - QPointF(5, 6), 22);
  fill.setColorAt(0, face.lighter(140));
  fill.setColorAt(0.7, face);
  fill.setColorAt(1, face.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(centre, 16, 16);
  p.setPen(QPen(tick, 1.4, Qt::SolidLine, Qt::RoundCap));
  // Twelve marks at 30 degree steps, from radius 13.5 to the face's edge at 15.
  for (int i = 0; i < 12; ++i) {
    const qreal angle = i * std::numbers::pi / 6;
    const QPointF dir(std::cos(angle), std::sin(angle));
    p.drawLine(centre + dir * 13.5, centre + dir * 15);
  }
  // The lambda builds the face's circle as a path, because DrawGloss takes a path.
  DrawGloss(p, [&] { QPainterPath c; c.addEllipse(centre, 16, 16); return c; }(),
            QRectF(centre.x() - 16, centre.y() - 16, 32, 32), 80);
  return sketch.Finish();
}

void MakePointerAndClocks(ArtOutput& out) {
  // The same hand at half size for "ImageList3" (30 x 20) and at full size for "Hand_Right".
  out.SavePng(kBuiltIn, "ImageList3", TurnPointer(0.5));
  out.SavePng(kBuiltIn, "Hand_Right", TurnPointer(1));
  // Yellow seconds stand on the red face, red seconds on the yellow one.
  out.SavePng(kBuiltIn, "GTimerR", TurnClock(QColor(0xC8, 0x14, 0x20), QColor(0xFF, 0xE0, 0xE0)));
  out.SavePng(kBuiltIn, "GTimerY", TurnClock(QColor(0xFF, 0xD0, 0x20), QColor(0x90, 0x50, 0x00)));
}

// The result panel in the middle of the table: six lines of label and value.
QImage ResultPanel() {
  Sketch sketch(300, 200, 1);
  QPainter& p = sketch.painter();
  const QRectF outer(6, 6, 288, 188);
  // The panel is painted on its own canvas so DrawWithShadow can shadow it as a whole.
  QImage body = Canvas(300, 200);
  {
    QPainter b(&body);
    Prepare(b);
    QRadialGradient inner(QPointF(150, 90), 190);
    inner.setColorAt(0, palette::kIvoryLight);
    inner.setColorAt(1, palette::kIvory);
    DrawPlaque(b, outer, 16, 7, inner);
    b.setPen(QPen(QColor(0xB0, 0x80, 0x30, 170), 1.2));
    b.setBrush(Qt::NoBrush);
    b.drawPath(RoundedRect(outer.adjusted(13, 13, -13, -13), 8));
    DrawCornerPips(b, outer.adjusted(18, 18, -18, -18), 11, 170);
  }
  // Cleared as in TurnPointer, so the body canvas is placed at pixel coordinates.
  p.resetTransform();
  DrawWithShadow(p, body, QPointF(0, 0), 2, 3, 4, QColor(0, 0, 0, 140));
  return sketch.Finish();
}

// The waiting banner: "Please, wait..." is written across it in red.
QImage WaitingBanner() {
  Sketch sketch(350, 80, 1);
  QPainter& p = sketch.painter();
  QImage body = Canvas(350, 80);
  {
    QPainter b(&body);
    Prepare(b);
    // The plaque is inset 4 on the left, top and right but 6 at the bottom, leaving room below for
    // the shadow's offset.
    const QRectF outer(4, 4, 342, 70);
    QLinearGradient inner(outer.topLeft(), outer.bottomLeft());
    inner.setColorAt(0, palette::kIvoryLight);
    inner.setColorAt(1, QColor(0xF0, 0xDC, 0xB0));
    DrawPlaque(b, outer, 14, 5, inner);
    DrawCornerPips(b, outer.adjusted(11, 11, -11, -11), 9, 160);
  }
  p.resetTransform();
  DrawWithShadow(p, body, QPointF(0, 0), 1.5, 2.5, 3, QColor(0, 0, 0, 140));
  return sketch.Finish();
}

}  // namespace

// The group makers run in this order and save the images in the built-in set.
void MakeTablePictures(ArtOutput& out) {
  MakeCardTints(out);
  MakePlaces(out);
  MakeFrames(out);
  MakeBanners(out);
  MakePointerAndClocks(out);
  out.SavePng(kBuiltIn, "GFrameSuper", ResultPanel());
  out.SavePng(kBuiltIn, "AdvBar3", WaitingBanner());
}

}  // namespace brisknot::art
