/*
 * Builds the three animated icons of the decorated windows as horizontal strips. Strip paints each
 * frame into its own square cell through a per-icon drawing function that receives the frame
 * index, then lays the cells side by side, and MakeDialogIcons saves each strip as a PNG in the
 * graphics library. The frame index is the only input that varies, so each drawing function turns
 * it into a phase of its motion: how wide the coin is, which dot is hopping, and how far the bars
 * have grown.
 */
#include "artwork/pictures/dialog_icons.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {
namespace {

// The coin's frame count; the chat and statistics frame counts are declared with the icon side in
// the header.
constexpr int kOptionsIconFrames = 12;
constexpr int kS = kDialogIconSide;

// Each frame drawn in its own 48-pixel cell, with a soft shadow under it
// unless it is `flat`.
QImage Strip(int frames, const std::function<void(QPainter&, int)>& draw, bool flat = false) {
  // The strip is `frames` cells wide and one cell high, so frame n starts at x = n * kS; the 12
  // coin frames make a 576 x 48 strip.
  QImage strip = Canvas(kS * frames, kS);
  QPainter p(&strip);
  Prepare(p);
  for (int frame = 0; frame < frames; ++frame) {
    // Each frame gets a fresh cell, so the shadow is cast from that frame's drawing alone; the
    // inner painter ends at the closing brace, before the cell is read.
    QImage cell = Canvas(kS, kS);
    {
      QPainter c(&cell);
      Prepare(c);
      draw(c, frame);
    }
    if (flat)
      p.drawImage(frame * kS, 0, cell);
    else
      DrawWithShadow(p, cell, QPointF(frame * kS, 0), 1, 1.5, 2, QColor(0, 0, 0, 140));
  }
  return strip;
}

void Coin(QPainter& p, int frame) {
  // |cos(pi * frame / 12)| runs from 1 at frame 0 to 0 at frame 6 and back toward 1, so the coin
  // narrows to edge-on and widens again over the cycle; frame 4 gives cos(pi / 3) = 0.5 and a
  // half-width of 10.
  const qreal turn = std::abs(std::cos(std::numbers::pi * frame / kOptionsIconFrames));
  // The half-width never drops below 2 pixels, so the edge-on frame still shows a sliver instead
  // of vanishing.
  const qreal half = std::max(2.0, 20 * turn);
  const QRectF coin(24 - half, 4, 2 * half, 40);
  p.setPen(QPen(QColor(0x6A, 0x48, 0x10), 1.5));
  p.setBrush(GoldGradient(coin.topLeft(), coin.bottomRight()));
  p.drawEllipse(coin);
}

void Bubble(QPainter& p, int frame) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(3, 6, 42, 28), 11, 11);
  QPainterPath tail;
  tail.moveTo(12, 32);
  tail.lineTo(7, 43);
  tail.lineTo(22, 32);
  tail.closeSubpath();
  const QPainterPath shape = bubble.united(tail);
  p.setPen(QPen(palette::kGoldDark, 1.5));
  p.setBrush(GoldGradient(QPointF(3, 6), QPointF(45, 43)));
  p.drawPath(shape);
  p.setPen(QPen(QColor(0x6A, 0x40, 0x08, 200), 1));
  p.setBrush(QColor(0x3A, 0x10, 0x5A));
  p.drawRoundedRect(QRectF(7, 10, 34, 20), 8, 8);
  // One dot after another hops up and lights.
  const qreal step = qreal(frame) / kChatIconFrames * 4;
  for (int dot = 0; dot < 3; ++dot) {
    const qreal phase = step - dot;
    const qreal lift = phase > 0 && phase < 1 ? std::sin(std::numbers::pi * phase) : 0;
    p.setPen(Qt::NoPen);
    p.setBrush(Mix(palette::kIvory, palette::kGoldLight, lift));
    p.drawEllipse(QPointF(15 + 9 * dot, 21 - 4 * lift), 3 + 0.6 * lift, 3 + 0.6 * lift);
  }
  DrawGloss(p, shape, QRectF(3, 6, 42, 37), 70);
}

void Chart(QPainter& p, int frame) {
  const QRectF plate(3, 3, 42, 42);
  DrawPlaque(p, plate, 7, 2.5, QColor(0x2A, 0x08, 0x48));
  const qreal heights[] = {12, 20, 15, 28};
  // grown goes from 0 at the first frame to exactly 4 at frame 18, the last of 19, and bar b rises
  // while grown is between b and b + 1; frame 9 gives about 1.89, so bar 0 is full and bar 1 is at
  // 0.89 of its height.
  const qreal grown = qreal(frame) / (kStatIconFrames - 1) * 4;  // bars raised so far
  p.setPen(Qt::NoPen);
  for (int bar = 0; bar < 4; ++bar) {
    // The share is clamped from below at 0.15, so bars not yet reached still show as stubs; bar 3,
    // 28 high, starts at 4.2.
    const qreal share = std::clamp(grown - bar, 0.15, 1.0);
    const qreal h = heights[bar] * share;
    const QRectF column(10 + bar * 7.5, 38 - h, 5.5, h);
    p.setBrush(GoldGradient(column.topLeft(), column.bottomRight()));
    p.drawRoundedRect(column, 1, 1);
  }
  // The line repeats the share computation so that each point stays 4 pixels above its bar's top,
  // at the bar's centre (10 + 5.5 / 2 = 12.75).
  QPolygonF line;
  for (int bar = 0; bar < 4; ++bar) {
    const qreal share = std::clamp(grown - bar, 0.15, 1.0);
    line << QPointF(12.75 + bar * 7.5, 38 - heights[bar] * share - 4);
  }
  p.setPen(QPen(QColor(0xFF, 0x60, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(line);
  p.setPen(QPen(palette::kGoldLight, 1.4));
  p.drawLine(QPointF(8, 38.5), QPointF(40, 38.5));
}

}  // namespace

// Only the coin strip is passed flat = true, so it is the only one drawn without a shadow.
QImage OptionsIconStrip() { return Strip(kOptionsIconFrames, Coin, true); }
QImage ChatIconStrip() { return Strip(kChatIconFrames, Bubble); }
QImage StatIconStrip() { return Strip(kStatIconFrames, Chart); }

void MakeDialogIcons(ArtOutput& out) {
  out.SavePng(kGraphicsLibrary, "GIcon48Opt", OptionsIconStrip());
  out.SavePng(kGraphicsLibrary, "GIcon48Chat", ChatIconStrip());
  out.SavePng(kGraphicsLibrary, "GIcon48Stat", StatIconStrip());
}

}  // namespace brisknot::art
