/*
 * Draws the main menu's still pictures: localised title lettering, the emblem fan, the lamp-topped
 * side cards, the lamp strip, the two menu panels, the glossy icons, the account state lamps and
 * the header ribbons. Each picture is saved under its resource name through ArtOutput. Most of
 * them are drawn on a separate transparent layer first and then composited onto a fresh canvas
 * with DrawWithShadow, so the shadow follows the drawn shape. Titles read their text from the
 * words table per language, and MakeMenuPictures calls all the makers in a fixed order.
 */
#include "artwork/pictures/menu_pictures.h"

#include <QString>

#include <cmath>
#include <functional>
#include <numbers>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/menu_frame.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/picture_names.h"
#include "artwork/pictures/shapes.h"
#include "artwork/pictures/suits.h"
#include "settings/words/words.h"

namespace brisknot::art {
namespace {

using words::MessageId;

// Converts using the view's explicit length, since a string_view need not end in a null.
QString Text(MessageId id, words::Language language) {
  const std::string_view text = words::Word(id, language);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Lettering for the menu titles. The menu recolours these pictures by swapping
// colour channels, so they are drawn only in reds, greys and white.
void DrawRedTitle(QPainter& p, const QRectF& box, const QString& text, qreal pixelSize) {
  QFont font = GameFont(FontFace::Sans, pixelSize);
  // The path is rebuilt at each size, so the width check measures the text exactly as it will be
  // drawn.
  QPainterPath path = CentredTextPath(box, text, font);
  // Shrink long titles until they fit with a margin.
  while (path.boundingRect().width() > box.width() - 12 && pixelSize > 8) {
    // Steps down one pixel at a time; at 8 px the loop stops even if the text is still too wide.
    pixelSize -= 1;
    font = GameFont(FontFace::Sans, pixelSize);
    path = CentredTextPath(box, text, font);
  }
  // The outline scales with the size but never drops below 1.5: 46 px gives about 3.3, and 17 px
  // gives 1.5.
  const qreal outline = std::max<qreal>(1.5, pixelSize / 14);
  // The layer matches the target device, so path coordinates carry over unchanged into the shadow
  // pass.
  QImage layer = Canvas(p.device()->width(), p.device()->height());
  {
    QPainter l(&layer);
    Prepare(l);
    // The dark stroke is twice the outline wide because its inner half is covered by the gradient
    // fill drawn next.
    l.setPen(QPen(QColor(0x3A, 0x00, 0x08), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    l.setBrush(QColor(0x3A, 0x00, 0x08));
    l.drawPath(path);
    const QRectF ink = path.boundingRect();
    QLinearGradient fill(ink.topLeft(), ink.bottomLeft());
    fill.setColorAt(0, QColor(0xFF, 0x8A, 0x90));
    fill.setColorAt(0.45, QColor(0xF0, 0x14, 0x28));
    fill.setColorAt(1, QColor(0x88, 0x00, 0x10));
    l.setPen(Qt::NoPen);
    l.setBrush(fill);
    l.drawPath(path);
    // A thin white shine along the upper half of the letters.
    l.setClipPath(path.translated(0, outline * 0.6).intersected(path));
    QLinearGradient shine(ink.topLeft(), QPointF(ink.left(), ink.center().y()));
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    // The shine fades to clear at the vertical middle of the ink box.
    l.fillRect(QRectF(ink.left(), ink.top(), ink.width(), ink.height() / 2), shine);
  }
  DrawWithShadow(p, layer, QPointF(0, 0), 1.5, 2.5, 3, QColor(0, 0, 0, 160));
}

QImage CaptionPicture(words::Language language) {
  QImage image = Canvas(400, 70);
  QPainter p(&image);
  Prepare(p);
  // The product title is uppercased and set in the top 50 px; the game title goes in a narrower
  // band below, 60 px in from each side.
  DrawRedTitle(p, QRectF(0, 0, 400, 50), Text(MessageId::ProductTitle, language).toUpper(), 46);
  DrawRedTitle(p, QRectF(60, 50, 280, 19), Text(MessageId::GameTitle, language), 17);
  return image;
}

QImage ClubPicture(const QString& title) {
  QImage image = Canvas(350, 40);
  QPainter p(&image);
  Prepare(p);
  // The text box leaves 24 px at either edge for the pips drawn next.
  DrawRedTitle(p, QRectF(24, 0, 302, 40), title, 27);
  // Suit pips either side.
  p.setPen(QPen(QColor(0x3A, 0x00, 0x08), 1.2));
  p.setBrush(QColor(0xD8, 0x10, 0x24));
  // Heart on the left at x 4 to 20, spade on the right at x 330 to 346, both vertically centred in
  // the 40 px height.
  p.drawPath(SuitPath(Suit::Hearts, QRectF(4, 12, 16, 16)));
  p.setBrush(QColor(0x30, 0x30, 0x34));
  p.drawPath(SuitPath(Suit::Spades, QRectF(330, 12, 16, 16)));
  return image;
}

void MakeTitles(ArtOutput& out) {
  // One entry per name and language; its stem picks which of the three pictures that name gets.
  for (const LocalisedPicture& picture : CaptionPictureNames()) {
    const QString club = Text(MessageId::ClubTitle, picture.language);
    switch (picture.stem) {
      case CaptionStem::Cap: out.SavePng(kBuiltIn, picture.name, CaptionPicture(picture.language)); break;
      case CaptionStem::Elite: out.SavePng(kBuiltIn, picture.name, ClubPicture(club)); break;
      case CaptionStem::Net: {
        const QString net = Text(MessageId::TypeNet, picture.language);
        // The net variant joins the club title and the net word with a spaced middle dot.
        out.SavePng(kBuiltIn, picture.name, ClubPicture(club + QString::fromUtf8(" \u00B7 ") + net));
        break;
      }
    }
  }
}

// The emblem under the title: a fanned hand of five cards.
QImage Emblem() {
  // The fan gets its own layer so DrawWithShadow shadows all five cards and the stars as one
  // shape.
  QImage image = Canvas(300, 90);
  QImage fan = Canvas(300, 90);
  {
    QPainter p(&fan);
    Prepare(p);
    struct Card {
      const char* rank;
      Suit suit;
    };
    const Card cards[] = {{"10", Suit::Hearts}, {"J", Suit::Clubs}, {"Q", Suit::Diamonds},
                          {"K", Suit::Spades}, {"A", Suit::Hearts}};
    for (int i = 0; i < 5; ++i) {
      p.save();
      // Every card turns about a common pivot at (150, 122), below the 90 px picture, so the turn
      // spreads the cards' tops into a fan at -30°, -15°, 0°, 15° and 30°.
      p.translate(150, 122);
      p.rotate(-30 + i * 15);
      // Each card spans 114 to 52 px above the pivot; for the middle card that is y 8 to 70.
      DrawMiniCard(p, QRectF(-22, -114, 44, 62), cards[i].rank, cards[i].suit);
      p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF0, 0xB0));
    for (QPointF at : {QPointF(58, 28), QPointF(244, 22), QPointF(226, 70), QPointF(74, 74)})
      p.drawPath(StarPath(at, 6, 2, 4));
  }
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, fan, QPointF(0, 0), 1.5, 2.5, 3, QColor(0, 0, 0, 150));
  return image;
}

// One lamp of the side pictures: a marquee bulb in a brass socket.
void DrawLamp(QPainter& p, QPointF origin, const QColor& light, bool lit) {
  // Draws into a 20 x 30 cell at `origin`: the bulb is centred at (10, 11), with the brass socket
  // below it from y 18.5 to 28.5.
  p.save();
  p.translate(origin);
  // Only a lit lamp gets a halo, a radial fade from alpha 120 to clear over 10 px.
  if (lit) {
    QRadialGradient halo(QPointF(10, 11), 10);
    QColor glow = light;
    glow.setAlpha(120);
    halo.setColorAt(0, glow);
    halo.setColorAt(1, QColor(light.red(), light.green(), light.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(10, 11), 10, 10);
  }
  p.setPen(QPen(QColor(0x4A, 0x32, 0x08), 0.8));
  p.setBrush(GoldGradient(QPointF(5, 19), QPointF(15, 29)));
  p.drawRoundedRect(QRectF(5.5, 18.5, 9, 10), 2, 2);
  p.setPen(QPen(QColor(0x6A, 0x48, 0x10, 200), 0.7));
  // Three thread lines across the socket.
  for (qreal y : {21.5, 24.0, 26.5}) p.drawLine(QPointF(6, y), QPointF(14, y));
  QRadialGradient glass(QPointF(8, 8), 9);
  // Unlit glass is plain grey, whatever `light` is.
  const QColor core = lit ? light.lighter(160) : QColor(0x9A, 0x9A, 0x9A);
  glass.setColorAt(0, lit ? QColor(0xFF, 0xFF, 0xF4) : QColor(0xC8, 0xC8, 0xC8));
  glass.setColorAt(0.35, core);
  glass.setColorAt(1, lit ? light.darker(140) : QColor(0x50, 0x50, 0x58));
  p.setPen(QPen(lit ? light.darker(200) : QColor(0x30, 0x30, 0x30), 0.8));
  p.setBrush(glass);
  p.drawEllipse(QPointF(10, 11), 7.2, 8.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 190));
  p.drawEllipse(QPointF(7.6, 7.6), 2.0, 2.6);
  p.restore();
}

// Index 0 is the grey used for an unlit lamp; 1 to 5 are the lit colours in strip order.
const QColor kLampColours[] = {QColor(0x80, 0x80, 0x80), QColor(0xFF, 0x30, 0x30), QColor(0xFF, 0x98, 0x20),
                               QColor(0xFF, 0xE8, 0x30), QColor(0x40, 0xF0, 0x60), QColor(0x40, 0x9C, 0xFF)};

QImage LampStrip() {
  QImage strip = Canvas(120, 30);
  QPainter p(&strip);
  Prepare(p);
  // Six 20 px cells side by side, cell n showing kLampColours[n]: cell 0 is unlit, and cell 3, at
  // x 60, is lit yellow.
  for (int state = 0; state < 6; ++state) DrawLamp(p, QPointF(20 * state, 0), kLampColours[state], state != 0);
  return strip;
}

// The side pictures: a gilt lamp bar over an ivory card with two suits.
QImage SidePicture(Suit upper, Suit lower) {
  QImage layer = Canvas(100, 200);
  {
    QPainter p(&layer);
    Prepare(p);
    QPainterPath bar;
    bar.moveTo(12, 52);
    // The arch's apex is at x 51, above the socket at x 45 to 57 and under the middle lamp.
    bar.quadTo(51, 14, 90, 52);
    p.setPen(QPen(palette::kGoldDark, 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bar);
    // Drawing the same arch twice, dark at 5.5 px and then gold at 3.5 px, leaves a 1 px dark edge
    // on each side.
    p.setPen(QPen(GoldGradient(QPointF(0, 20), QPointF(0, 56)), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(bar);
    p.setPen(QPen(palette::kGoldDark, 1));
    p.setBrush(GoldGradient(QPointF(0, 40), QPointF(0, 56)));
    p.drawRoundedRect(QRectF(45, 36, 12, 18), 3, 3);
    // The inner area, inset 9 px, is 59 x 126 at (21.5, 61.5).
    const QRectF card(12.5, 52.5, 77, 144);
    DrawPlaque(p, card, 10, 4, [&] {
      QLinearGradient ivory(card.topLeft(), card.bottomRight());
      ivory.setColorAt(0, palette::kIvoryLight);
      ivory.setColorAt(1, palette::kIvory);
      return QBrush(ivory);
    }());
    const QRectF inner = card.adjusted(9, 9, -9, -9);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2; ++i) {
      const Suit suit = i == 0 ? upper : lower;
      // Two 48 px suit boxes 64 px apart, both centred on x 51: the upper spans y 67.5 to 115.5,
      // the lower y 131.5 to 179.5.
      const QRectF box(inner.center().x() - 24, inner.top() + 6 + i * 64, 48, 48);
      QLinearGradient fill(box.topLeft(), box.bottomLeft());
      // The top of the gradient is lifted by 260 for black suits against 135 for red ones.
      fill.setColorAt(0, SuitColour(suit).lighter(IsRed(suit) ? 135 : 260));
      fill.setColorAt(1, SuitColour(suit));
      p.setBrush(fill);
      p.drawPath(SuitPath(suit, box));
    }
    p.setPen(QPen(QColor(0xB0, 0x80, 0x30, 180), 1));
    // A thin rule at y 126.5 sits in the gap between the two suits.
    p.drawLine(QPointF(inner.left() + 6, inner.center().y() + 2), QPointF(inner.right() - 6, inner.center().y() + 2));
  }
  QImage image = Canvas(100, 200);
  QPainter p(&image);
  Prepare(p);
  // The lamps are drawn after the shadow pass, so they carry no drop shadow of their own.
  DrawWithShadow(p, layer, QPointF(0, 0), 1.5, 2, 2, QColor(0, 0, 0, 140));
  // The lamps stand lit in their rest states; the menu redraws them every tick.
  DrawLamp(p, QPointF(16, 15), kLampColours[0], false);
  DrawLamp(p, QPointF(41, 1), kLampColours[0], false);
  DrawLamp(p, QPointF(66, 15), kLampColours[0], false);
  return image;
}

// A 48 x 48 menu icon: a glossy tile with a white symbol.
QImage Icon(const QColor& base, const std::function<void(QPainter&)>& symbol) {
  QImage tile = Canvas(48, 48);
  {
    QPainter p(&tile);
    Prepare(p);
    const QRectF rect(3.5, 2.5, 41, 41);
    // A 41 px tile with 10 px corners; a second rounded rect 1.5 px inside draws the faint white
    // inner rim.
    const QPainterPath shape = RoundedRect(rect, 10);
    p.setPen(QPen(base.darker(220), 1));
    p.setBrush(GlossGradient(rect, base));
    p.drawPath(shape);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedRect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 8.5));
    // The symbol is painted on its own canvas so its shadow follows the symbol's shape and not the
    // tile's.
    QImage glyph = Canvas(48, 48);
    {
      QPainter g(&glyph);
      Prepare(g);
      symbol(g);
    }
    DrawWithShadow(p, glyph, QPointF(0, 0), 0, 1.2, 1, QColor(0, 0, 0, 130));
    // The gloss goes over both the symbol and the tile, so it comes last.
    DrawGloss(p, shape, rect, 70);
  }
  // The finished tile is shadowed once more, as a whole, onto a clean canvas.
  QImage icon = Canvas(48, 48);
  QPainter p(&icon);
  Prepare(p);
  DrawWithShadow(p, tile, QPointF(0, 0), 0, 1.5, 2, QColor(0, 0, 0, 120));
  return icon;
}

const QColor kWhite(0xFF, 0xFF, 0xFF);

void DiceSymbol(QPainter& p) {
  for (int die = 0; die < 2; ++die) {
    p.save();
    // Two dice at different centres and tilts; the second is painted over the first.
    p.translate(die == 0 ? 17 : 30, die == 0 ? 19 : 27);
    p.rotate(die == 0 ? -14 : 12);
    p.setPen(QPen(QColor(0x40, 0x20, 0x60), 1));
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(-9, -9, 18, 18), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x50, 0x20, 0x80));
    const int pips = die == 0 ? 5 : 3;
    const QPointF five[] = {{-4.5, -4.5}, {4.5, 4.5}, {4.5, -4.5}, {-4.5, 4.5}, {0, 0}};
    const QPointF three[] = {{-4.5, -4.5}, {0, 0}, {4.5, 4.5}};
    // The pip count picks the table: five pips on the first die, three on the second.
    for (int i = 0; i < pips; ++i) p.drawEllipse(pips == 5 ? five[i] : three[i], 1.8, 1.8);
    p.restore();
  }
}

void PhoneDownloadSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(15, 9, 18, 30), 3.5, 3.5);
  p.drawLine(QPointF(21, 34.5), QPointF(27, 34.5));
  p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(QPointF(24, 14), QPointF(24, 27));
  // The arrowhead is an open V polyline over the shaft.
  p.drawPolyline(QPolygonF({QPointF(19, 22.5), QPointF(24, 28), QPointF(29, 22.5)}));
}

void HelpSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(24, 23), 14, 14);
  // DrawText lays out the question mark in a 28 px box inside the ring.
  DrawText(p, QRectF(10, 9, 28, 28), "?", GameFont(FontFace::Sans, 22), kWhite);
}

void TrophySymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.2));
  p.setBrush(Qt::NoBrush);
  // Each handle is a half-ellipse: the left one spans 90° to 270° and faces left, the right one
  // spans 270° to 90° and faces right.
  p.drawArc(QRectF(9, 12, 10, 12), 90 * 16, 180 * 16);
  p.drawArc(QRectF(29, 12, 10, 12), 270 * 16, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  QPainterPath cup;
  cup.moveTo(14, 10);
  cup.lineTo(34, 10);
  cup.cubicTo(34, 24, 29, 29, 24, 29);
  // The cup's two cubics meet at the bottom point (24, 29), where the stem begins.
  cup.cubicTo(19, 29, 14, 24, 14, 10);
  p.drawPath(cup);
  p.drawRect(QRectF(22, 28, 4, 6));
  p.drawRoundedRect(QRectF(16, 34, 16, 5), 1.5, 1.5);
  p.setBrush(QColor(0xE0, 0x90, 0x10));
  p.drawPath(StarPath(QPointF(24, 18), 5, 2.2));
}

void BagSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.2));
  p.setBrush(Qt::NoBrush);
  // The handle is the upper half of a circle sitting above the bag's body.
  p.drawArc(QRectF(18, 9, 12, 12), 0, 180 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(12, 15, 24, 23), 3, 3);
  p.setBrush(QColor(0x18, 0x80, 0x40));
  p.drawPath(SuitPath(Suit::Spades, QRectF(18.5, 20, 11, 11)));
}

void HeartSymbol(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawPath(SuitPath(Suit::Hearts, QRectF(11, 10, 26, 26)));
}

void GlobeSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 1.8));
  p.setBrush(Qt::NoBrush);
  // The globe sits left of centre so the star at its upper right still fits in the tile.
  const QPointF centre(22, 24);
  p.drawEllipse(centre, 13, 13);
  // A narrower ellipse of the same height forms the meridian.
  p.drawEllipse(centre, 6, 13);
  p.drawLine(centre - QPointF(13, 0), centre + QPointF(13, 0));
  p.drawLine(QPointF(11, 17.5), QPointF(33, 17.5));
  p.drawLine(QPointF(11, 30.5), QPointF(33, 30.5));
  p.setPen(QPen(QColor(0x7A, 0x4E, 0x0C), 0.8));
  p.setBrush(QColor(0xFF, 0xD0, 0x40));
  p.drawPath(StarPath(QPointF(33, 14), 8, 3.5));
}

void ChartSymbol(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  const qreal heights[] = {10, 17, 13, 24};
  // Bars 7 px apart stand bottom-aligned at y 36, two px above the base line; the fourth, 24 px
  // tall, reaches y 12.
  for (int i = 0; i < 4; ++i) p.drawRoundedRect(QRectF(11 + i * 7, 36 - heights[i], 5, heights[i]), 1, 1);
  p.setPen(QPen(kWhite, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(9, 38), QPointF(39, 38));
}

void PersonSymbol(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(24, 17), 7, 7.5);
  QPainterPath body;
  body.moveTo(10, 38);
  body.cubicTo(10, 28, 16, 25.5, 24, 25.5);
  body.cubicTo(32, 25.5, 38, 28, 38, 38);
  // Closing the path joins the ends of the shoulders along the bottom edge.
  body.closeSubpath();
  p.drawPath(body);
}

// A desktop screen on its stand showing a window of four panes: the desktop edition.
void DesktopSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(9, 10, 30, 21), 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRect(QRectF(21.5, 31, 5, 4));
  p.drawRoundedRect(QRectF(15, 35, 18, 3.5), 1.5, 1.5);
  // pane % 2 picks the column and pane / 2 the row, so pane 3 lands at (24.5, 20.5).
  for (int pane = 0; pane < 4; ++pane) p.drawRect(QRectF(17 + (pane % 2) * 7.5, 13.5 + (pane / 2) * 7, 6.5, 6));
}

// A handset with a small robot looking out of its screen: the mobile edition.
void HandsetSymbol(QPainter& p) {
  p.setPen(QPen(kWhite, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(14, 7, 20, 34), 4, 4);
  p.drawLine(QPointF(21, 37), QPointF(27, 37));
  p.setPen(QPen(kWhite, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19.5, 14), QPointF(21, 17));
  p.drawLine(QPointF(28.5, 14), QPointF(27, 17));
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  // A chord over the upper half makes the robot's domed head, with its body drawn below.
  p.drawChord(QRectF(17, 15, 14, 12), 0, 180 * 16);
  p.drawRoundedRect(QRectF(17, 22, 14, 9), 2, 2);
  p.setBrush(QColor(0x20, 0x70, 0x30));
  p.drawEllipse(QPointF(21, 18.5), 1.2, 1.2);
  p.drawEllipse(QPointF(27, 18.5), 1.2, 1.2);
}

void MakeIcons(ArtOutput& out) {
  struct Entry {
    const char* name;
    QColor base;
    std::function<void(QPainter&)> symbol;
  };
  // Each entry pairs a resource name with its tile colour and its symbol painter.
  const Entry icons[] = {
      {"ImageAdvL1", QColor(0x7A, 0x3C, 0xC8), DiceSymbol},
      {"ImageAdvL2", QColor(0x1E, 0x78, 0xD8), PhoneDownloadSymbol},
      {"ImHp", QColor(0x12, 0x9C, 0x9C), HelpSymbol},
      {"ImTR", QColor(0xE0, 0x8C, 0x10), TrophySymbol},
      {"ImageAdvL3", QColor(0x18, 0x9A, 0x48), BagSymbol},
      {"ImageAdvR1", QColor(0xD0, 0x20, 0x40), HeartSymbol},
      {"ImageAdvR2", QColor(0x20, 0x40, 0xA8), GlobeSymbol},
      {"ImageAdvR3", QColor(0xE0, 0x60, 0x18), ChartSymbol},
      {"Account48", QColor(0x40, 0x58, 0x70), PersonSymbol},
      {"Windows", QColor(0x18, 0x6C, 0xC8), DesktopSymbol},
      {"Android", QColor(0x3A, 0x9A, 0x3C), HandsetSymbol},
  };
  for (const Entry& icon : icons) out.SavePng(kBuiltIn, icon.name, Icon(icon.base, icon.symbol));
}

// The account state lamps beside the account icon.
QImage StateLamp(const QColor& colour) {
  Sketch sketch(24, 24, 1);
  QPainter& p = sketch.painter();
  p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
  p.setBrush(QColor(0xB8, 0xB8, 0xC0));
  p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
  // The glass gradient is centred up and to the left of the lamp so it looks lit from the top
  // left; a grey bezel of radius 10.5 rings the 8.2 px glass.
  QRadialGradient glass(QPointF(9.5, 9), 10);
  glass.setColorAt(0, colour.lighter(170));
  glass.setColorAt(0.5, colour);
  glass.setColorAt(1, colour.darker(170));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawEllipse(QPointF(12, 12), 8.2, 8.2);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(9.5, 8.5), 3, 2.2);
  return sketch.Finish();
}

// The ribbons of the dialog headers (their titles are written on them).
QImage Ribbon(int width, int height) {
  QImage layer = Canvas(width, height);
  {
    QPainter p(&layer);
    Prepare(p);
    // All proportions follow the height: for 64 px the tail unit is about 17.9, the band 39.7, and
    // the band's top about 10.2, two px above centred.
    const qreal tail = height * 0.28;
    const qreal band = height * 0.62;
    const qreal top = (height - band) / 2 - 2;
    const QColor red(0xB0, 0x10, 0x22);
    // The folded tails behind the band.
    for (int side = 0; side < 2; ++side) {
      QPainterPath fold;
      // Side 0 starts at the left edge and runs rightwards; side 1 mirrors it from the right edge.
      const qreal x0 = side == 0 ? 2 : width - 2;
      const qreal dir = side == 0 ? 1 : -1;
      fold.moveTo(x0, top + tail * 0.6);
      fold.lineTo(x0 + dir * tail * 2.2, top + tail * 0.6);
      fold.lineTo(x0 + dir * tail * 2.2, top + band + tail * 0.6);
      fold.lineTo(x0, top + band + tail * 0.6);
      // The last point, tail * 0.8 in from the edge at the band's middle height, cuts the V notch
      // in the tail's end.
      fold.lineTo(x0 + dir * tail * 0.8, top + band / 2 + tail * 0.6);
      fold.closeSubpath();
      p.setPen(QPen(palette::kGoldDark, 1));
      p.setBrush(red.darker(150));
      p.drawPath(fold);
    }
    // The face starts tail * 1.4 in from each side, so it covers the inner ends of the folds,
    // which reach tail * 2.2 in; the folds are drawn first so they sit behind it.
    const QRectF face(tail * 1.4, top, width - tail * 2.8, band);
    p.setPen(QPen(palette::kGoldDark, 1));
    p.setBrush(GoldGradient(face.topLeft(), face.bottomLeft()));
    p.drawRect(face);
    // Insetting 3 px top and bottom leaves a gold rim showing above and below the red.
    const QRectF inner = face.adjusted(0, 3, 0, -3);
    p.setPen(Qt::NoPen);
    p.setBrush(GlossGradient(inner, red));
    p.drawRect(inner);
    QPainterPath innerPath;
    innerPath.addRect(inner);
    DrawGloss(p, innerPath, inner, 70);
  }
  QImage image = Canvas(width, height);
  QPainter p(&image);
  Prepare(p);
  DrawWithShadow(p, layer, QPointF(0, 0), 1, 2, 2, QColor(0, 0, 0, 130));
  return image;
}

}  // namespace

void MakeMenuPictures(ArtOutput& out) {
  MakeTitles(out);
  out.SavePng(kBuiltIn, "GTitle", Emblem());
  out.SavePng(kBuiltIn, "ImageSvLeft", SidePicture(Suit::Hearts, Suit::Spades));
  out.SavePng(kBuiltIn, "ImageSvRight", SidePicture(Suit::Diamonds, Suit::Clubs));
  out.SavePng(kBuiltIn, "ImageList2", LampStrip());
  out.SavePng(kBuiltIn, "PngMenu1", MenuFrame(MenuFrameStyle::Ruby));
  out.SavePng(kBuiltIn, "PngMenu2", MenuFrame(MenuFrameStyle::Sapphire));
  MakeIcons(out);
  // Red, yellow and green account state lamps, each 24 px.
  out.SavePng(kBuiltIn, "LampR24", StateLamp(QColor(0xE8, 0x20, 0x20)));
  out.SavePng(kBuiltIn, "LampY24", StateLamp(QColor(0xF8, 0xC8, 0x10)));
  out.SavePng(kBuiltIn, "LampG24", StateLamp(QColor(0x20, 0xC8, 0x40)));
  // Two ribbon sizes for the dialog headers: 300 x 64 and 280 x 90.
  out.SavePng(kBuiltIn, "GCap300", Ribbon(300, 64));
  out.SavePng(kBuiltIn, "GLenta280x090", Ribbon(280, 90));
}

}  // namespace brisknot::art
