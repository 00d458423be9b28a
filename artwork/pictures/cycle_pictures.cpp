/*
 * Paints a scroll, a coin and a coin stack as still PNGs, plus a set of looping GIFs: a rising
 * cup, a growing star, a rain cloud, a top-ten plaque, an abacus and six club shields. Animation
 * gives each frame a fresh transparent canvas and a prepared painter, calls a drawing lambda with
 * the frame index, and lets the last frame carry its own delay. SaveAnimation encodes the frames
 * and keeps the first as the preview. MakeCyclePictures chains the GIF saves with &&, so after the
 * first failure later GIFs are skipped, while the PNG results go unchecked.
 */
#include "artwork/pictures/cycle_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "gif/gif_animation.h"
#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/shapes.h"

namespace brisknot::art {
namespace {

using Frames = std::vector<gif::GifFrame>;

// `count` frames of a `size` canvas drawn by `draw`, each shown for `delay`
// (GIF hundredths), the last for `lastDelay`.
Frames Animation(int count, QSize size, int delay, int lastDelay,
                 const std::function<void(QPainter&, int frame)>& draw) {
  Frames frames;
  for (int frame = 0; frame < count; ++frame) {
    QImage image = Canvas(size.width(), size.height());
    QPainter p(&image);
    Prepare(p);
    draw(p, frame);
    // Ending the painter before copying the image ensures every stroke of the frame is in the
    // stored copy.
    p.end();
    // Only the final frame gets lastDelay. For the cup that is 200, so it holds for two seconds
    // before the loop restarts.
    frames.push_back({image, frame == count - 1 ? lastDelay : delay});
  }
  return frames;
}

constexpr qreal kTurn = 2 * std::numbers::pi;

// Parchment with a roll at the top and at the bottom; the middle stays light
// enough for dark writing.
QImage Scroll() {
  const QRectF sheet(18, 22, 414, 526);
  QImage image = Canvas(450, 570);
  QPainter p(&image);
  Prepare(p);
  // The horizontal gradient darkens both side edges of the sheet (18 % toward dark gold) and keeps
  // the middle 76 % at light ivory.
  QLinearGradient paper(sheet.topLeft(), sheet.topRight());
  paper.setColorAt(0, Mix(palette::kIvory, palette::kGoldDark, 0.18));
  paper.setColorAt(0.12, palette::kIvoryLight);
  paper.setColorAt(0.88, palette::kIvoryLight);
  paper.setColorAt(1, Mix(palette::kIvory, palette::kGoldDark, 0.18));
  p.setPen(QPen(Mix(palette::kIvory, palette::kGoldDark, 0.45), 1.5));
  p.setBrush(paper);
  p.drawRect(sheet);
  // The rolls span x 6–444, wider than the sheet, and at y 8 and y 534 they overlap the sheet's
  // top and bottom edges.
  for (const qreal y : {8.0, 534.0}) {
    const QRectF roll(6, y, 438, 28);
    QLinearGradient shade(roll.topLeft(), roll.bottomLeft());
    shade.setColorAt(0, palette::kIvory);
    shade.setColorAt(0.45, palette::kIvoryLight);
    shade.setColorAt(1, Mix(palette::kIvory, palette::kGoldDark, 0.5));
    p.setBrush(shade);
    p.drawRoundedRect(roll, 14, 14);
    p.setBrush(GoldGradient(roll.topLeft(), roll.bottomLeft()));
    p.drawEllipse(QRectF(roll.left() - 2, roll.top() + 2, 14, 24));
    p.drawEllipse(QRectF(roll.right() - 12, roll.top() + 2, 14, 24));
  }
  return image;
}

void DrawCoin(QPainter& p, const QRectF& coin) {
  // Pen widths scale with the coin: 116 px across gives 2.9 px for the rim and about 1.9 px for
  // the inner ring drawn 10 % inside.
  p.setPen(QPen(palette::kGoldDark, coin.width() / 40));
  p.setBrush(GoldGradient(coin.topLeft(), coin.bottomRight()));
  p.drawEllipse(coin);
  p.setPen(QPen(palette::kGoldLight, coin.width() / 60));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(coin.adjusted(coin.width() * 0.1, coin.height() * 0.1, -coin.width() * 0.1, -coin.height() * 0.1));
  DrawText(p, coin, "Q", GameFont(FontFace::Playful, coin.height() * 0.55, true), QBrush(palette::kGoldDark));
}

QImage Coin() {
  QImage image = Canvas(128, 128);
  QPainter p(&image);
  Prepare(p);
  DrawCoin(p, QRectF(6, 6, 116, 116));
  return image;
}

// Coins lying one on another, seen from the side, with one upright in front.
QImage CoinStack() {
  QImage image = Canvas(128, 128);
  QPainter p(&image);
  Prepare(p);
  for (int layer = 0; layer < 6; ++layer) {
    // Each coin edge is drawn 11 px above the last, from y 104 to y 49, so later coins cover
    // earlier ones like a stack seen from the side.
    const QRectF edge(14, 104 - layer * 11, 72, 18);
    p.setPen(QPen(palette::kGoldDark, 1.5));
    p.setBrush(GoldGradient(edge.topLeft(), edge.bottomLeft()));
    p.drawEllipse(edge);
  }
  DrawCoin(p, QRectF(58, 54, 66, 66));
  return image;
}

// A gold cup rising into place among sparkles.
Frames BestFrames() {
  return Animation(26, {100, 200}, 8, 200, [](QPainter& p, int frame) {
    // The cup starts 90 px low and rises until frame 18. Frames 18 to 25 keep it in place while
    // the sparks go on circling.
    const qreal rise = std::min(1.0, frame / 18.0);
    p.translate(0, 90 * (1 - rise));
    QPainterPath cup;
    cup.moveTo(22, 40);
    cup.lineTo(78, 40);
    cup.cubicTo(78, 90, 60, 104, 54, 108);
    cup.lineTo(54, 130);
    cup.lineTo(70, 140);
    cup.lineTo(30, 140);
    cup.lineTo(46, 130);
    cup.lineTo(46, 108);
    cup.cubicTo(40, 104, 22, 90, 22, 40);
    p.setPen(QPen(palette::kGoldDark, 2));
    p.setBrush(GoldGradient(QPointF(22, 40), QPointF(78, 140)));
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(8, 48, 22, 30), 90 * 16, 180 * 16);
    p.drawArc(QRectF(70, 48, 22, 30), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGoldLight);
    for (int spark = 0; spark < 5; ++spark) {
      // Five sparks 72° apart make one full turn over the 26 frames on a 44 × 56 ellipse around
      // (50, 78). Their size swings between 3 and 6 px.
      const qreal angle = kTurn * (spark / 5.0 + frame / 26.0);
      const qreal size = 3 + 3 * std::abs(std::sin(angle * 2));
      p.drawPath(StarPath(QPointF(50 + 44 * std::cos(angle), 78 + 56 * std::sin(angle)), size, size / 3, 4));
    }
  });
}

// A silver star that grows and turns once.
Frames GoodFrames() {
  return Animation(25, {100, 200}, 8, 200, [](QPainter& p, int frame) {
    // Over 16 frames the star's outer radius grows from 10 to 44 and it turns 72°, one point's
    // spacing, so it ends in the same pose it started in.
    const qreal grow = std::min(1.0, frame / 16.0);
    p.translate(50, 100);
    p.rotate(72 * grow);
    QRadialGradient silver(QPointF(-8, -10), 48);
    silver.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    silver.setColorAt(1, QColor(0x8A, 0x8E, 0x98));
    p.setPen(QPen(QColor(0x5A, 0x5E, 0x68), 2));
    p.setBrush(silver);
    p.drawPath(StarPath(QPointF(0, 0), 10 + 34 * grow, 4 + 14 * grow));
  });
}

// A grey cloud with rain falling, over and over.
Frames RegretFrames() {
  // The last delay equals the others, so the rain loops at an even pace.
  return Animation(12, {100, 200}, 8, 8, [](QPainter& p, int frame) {
    p.setPen(QPen(QColor(0x40, 0x60, 0xA0), 2, Qt::SolidLine, Qt::RoundCap));
    for (int drop = 0; drop < 6; ++drop) {
      const qreal x = 18 + drop * 13;
      // fmod wraps each drop into y 80–180, stepping 9 px per frame; the 23 px offsets stagger the
      // drops. They are drawn before the cloud, so the puffs cover where they start.
      const qreal y = 80 + std::fmod(frame * 9 + drop * 23, 100.0);
      p.drawLine(QPointF(x, y), QPointF(x - 3, y + 10));
    }
    p.setPen(QPen(QColor(0x50, 0x50, 0x58), 1.5));
    p.setBrush(QColor(0x90, 0x94, 0x9C));
    for (const QRectF& puff : {QRectF(8, 50, 40, 30), QRectF(30, 36, 44, 40), QRectF(54, 50, 38, 30)})
      p.drawEllipse(puff);
  });
}

// A club's shield with its mark and a glint crossing it.
Frames EmblemFrames(const QColor& field, const QString& mark) {
  // Capturing by reference is enough because Animation calls the lambda only while EmblemFrames is
  // running.
  return Animation(16, {60, 75}, 9, 9, [&](QPainter& p, int frame) {
    QPainterPath shield;
    shield.moveTo(4, 4);
    shield.lineTo(56, 4);
    shield.lineTo(56, 40);
    shield.cubicTo(56, 58, 40, 66, 30, 72);
    shield.cubicTo(20, 66, 4, 58, 4, 40);
    shield.closeSubpath();
    p.setPen(QPen(palette::kGold, 3));
    p.setBrush(GlossGradient(QRectF(4, 4, 52, 68), field));
    p.drawPath(shield);
    DrawText(p, QRectF(8, 10, 44, 44), mark, GameFont(FontFace::Playful, 30, true), GoldGradient(QPointF(8, 10), QPointF(8, 54)));
    // The clip is set after the mark is drawn, so it limits only the glint to the shield's
    // outline.
    p.setClipPath(shield);
    // The 20 px band moves 8 px per frame, from x −30 at frame 0 to x 90 at frame 15, crossing the
    // 60 px wide shield once per loop.
    const qreal x = -30 + frame * 8;
    QLinearGradient glint(QPointF(x, 0), QPointF(x + 20, 0));
    glint.setColorAt(0, QColor(255, 255, 255, 0));
    glint.setColorAt(0.5, QColor(255, 255, 255, 150));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(x, 0, 20, 75), glint);
  });
}

// "10" on a gold plaque with sparkles running round it.
Frames TopTenFrames() {
  return Animation(20, {240, 120}, 10, 10, [](QPainter& p, int frame) {
    const QRectF plaque(40, 20, 160, 80);
    DrawPlaque(p, plaque, 16, 4, GlossGradient(plaque, palette::kRuby));
    DrawText(p, plaque.adjusted(8, 6, -8, -6), "TOP 10", GameFont(FontFace::Playful, 40, true),
             GoldGradient(plaque.topLeft(), plaque.bottomLeft()), palette::kGoldDark, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::kGoldLight);
    for (int spark = 0; spark < 6; ++spark) {
      const qreal angle = kTurn * (spark / 6.0 + frame / 20.0);
      // Six sparks 60° apart circle the plaque's centre (120, 60) on a 108 × 52 ellipse, making
      // one turn over the 20 frames.
      p.drawPath(StarPath(QPointF(120 + 108 * std::cos(angle), 60 + 52 * std::sin(angle)), 6, 2, 4));
    }
  });
}

// Beads of an abacus sliding across, one row after another.
Frames CounterFrames() {
  return Animation(20, {100, 90}, 12, 12, [](QPainter& p, int frame) {
    p.setPen(QPen(palette::kGoldDark, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 88, 78));
    for (int row = 0; row < 4; ++row) {
      const qreal y = 20 + row * 17;
      p.setPen(QPen(palette::kGoldDark, 1.5));
      p.drawLine(QPointF(8, y), QPointF(92, y));
      // Row r starts sliding at frame 4r and finishes four frames later. At frame 9, row 0 and row
      // 1 are done (4), row 2 has moved 1 bead and row 3 none.
      const int moved = std::clamp(frame - row * 4, 0, 4);
      p.setPen(QPen(palette::kInk, 1));
      p.setBrush(GlossGradient(QRectF(0, y - 6, 10, 12), row % 2 ? palette::kRuby : palette::kFelt));
      for (int bead = 0; bead < 4; ++bead) {
        // Moved beads pile up from the right at x 80, 68, 56 and so on; the rest stay at 18 +
        // 12·bead from the left.
        const qreal x = bead < moved ? 80 - bead * 12 : 18 + bead * 12;
        p.drawEllipse(QRectF(x - 6, y - 6, 12, 12));
      }
    }
  });
}

bool SaveAnimation(ArtOutput& out, std::string_view container, const QString& name, const Frames& frames) {
  const std::optional<std::string> bytes = gif::EncodeGifAnimation(frames);
  // Every animation here has at least twelve frames, so front() is valid.
  return bytes && out.SaveEncoded(container, name, "gif", *bytes, frames.front().image);
}

}  // namespace

bool MakeCyclePictures(ArtOutput& out) {
  out.SavePng(kBuiltIn, "GSvitok", Scroll());
  out.SavePng(kBuiltIn, "GQels128", Coin());
  out.SavePng(kBuiltIn, "GQelsT128", CoinStack());
  // Because of &&, the first failed encode or write skips every later GIF in the chain.
  bool encoded = SaveAnimation(out, kBuiltIn, "GEndBest", BestFrames()) &&
                 SaveAnimation(out, kBuiltIn, "GEndGood", GoodFrames()) &&
                 SaveAnimation(out, kBuiltIn, "GEndBads", RegretFrames()) &&
                 SaveAnimation(out, kBuiltIn, "GTopTen", TopTenFrames()) &&
                 SaveAnimation(out, kBuiltIn, "GGenCount", CounterFrames());
  // The clubs: the account's pair, against the computer, the tournament and
  // the LAN; the decorated look takes the same emblems from the graphics library.
  const struct {
    const char* letter;
    QColor field;
    const char* mark;
  } clubs[] = {{"A", QColor(0x20, 0x50, 0xA0), "A"}, {"B", QColor(0x10, 0x70, 0x40), "R"},
               {"C", QColor(0x80, 0x10, 0x20), "C"}, {"E", QColor(0x60, 0x20, 0x80), "T"},
               {"F", QColor(0x90, 0x50, 0x10), "M"}, {"G", QColor(0x10, 0x60, 0x70), "N"}};
  for (const auto& club : clubs) {
    const Frames frames = EmblemFrames(club.field, club.mark);
    // Each club's frames are encoded twice, once into the built-in set as GClub<letter> and once
    // into the graphics library as Gif<letter>. Once encoded is false, no further emblems are
    // written.
    encoded = encoded && SaveAnimation(out, kBuiltIn, QString("GClub") + club.letter, frames) &&
              SaveAnimation(out, kGraphicsLibrary, QString("Gif") + club.letter, frames);
  }
  return encoded;
}

}  // namespace brisknot::art
