/*
 * Assembles the graphics library. It paints the cards design's table background here, adds the
 * click strip, then calls the welcome, dialog and dialog-icon makers, all saving into the same
 * ArtOutput. The background is velvet with a faint suit damask, a gilt border with a dark stroke
 * under it, and a suit pip set inside each corner.
 */
#include "artwork/pictures/graphics_library.h"

#include <QPainter>

#include "artwork/pictures/dialog_icons.h"
#include "artwork/pictures/dialog_pictures.h"
#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/suits.h"
#include "artwork/pictures/touch_effect.h"
#include "artwork/pictures/velvet.h"
#include "artwork/pictures/welcome_pictures.h"

namespace brisknot::art {
namespace {

// The size of the large table backgrounds: the game stretches it to any window.
const QSize kTableSize(1920, 1264);

// Purple velvet with the suits woven in, under a gilt border with a pip in
// every corner.
QImage CardsDesignTable() {
  QImage image = Velvet(kTableSize, QColor(0x8E, 0x1A, 0xE0), QColor(0x26, 0x00, 0x48), 17);
  QPainter p(&image);
  Prepare(p);
  DrawSuitDamask(p, QRectF(0, 0, kTableSize.width(), kTableSize.height()), 150, 40, QColor(0xE8, 0xC8, 0xFF, 16));
  const QRectF border = QRectF(QPointF(0, 0), QSizeF(kTableSize)).adjusted(34, 34, -34, -34);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x20, 0x00, 0x30, 120), 9));
  p.drawPath(RoundedRect(border.translated(0, 3), 40));
  p.setPen(QPen(GoldGradient(border.topLeft(), border.bottomRight()), 5));
  p.drawPath(RoundedRect(border, 40));
  p.setPen(QPen(QColor(0xD9, 0xA8, 0x3A, 120), 2));
  p.drawPath(RoundedRect(border.adjusted(14, 14, -14, -14), 28));
  const Suit corners[] = {Suit::Hearts, Suit::Spades, Suit::Clubs, Suit::Diamonds};
  const QPointF at[] = {border.topLeft(), border.topRight(), border.bottomLeft(), border.bottomRight()};
  for (int i = 0; i < 4; ++i) {
    // Corner i is on the left for even i and at the top for i < 2, so each pip's centre moves 60
    // pixels inward on both axes: top-left by (+60, +60), bottom-right by (-60, -60). Each pip
    // fills a 56-pixel box around that point.
    const QPointF inward((i % 2 == 0) ? 60 : -60, (i < 2) ? 60 : -60);
    const QRectF box(at[i] + inward - QPointF(28, 28), QSizeF(56, 56));
    p.setPen(QPen(palette::kGoldDark, 2));
    p.setBrush(GoldGradient(box.topLeft(), box.bottomRight()));
    p.drawPath(SuitPath(corners[i], box));
  }
  p.end();
  return image;
}

}  // namespace

void MakeGraphicsLibrary(ArtOutput& out) {
  out.SaveJpeg(kGraphicsLibrary, "BGLilu", CardsDesignTable());
  out.SavePng(kGraphicsLibrary, "GTouch", TouchStrip());
  MakeWelcomePictures(out);
  MakeDialogPictures(out);
  MakeDialogIcons(out);
}

}  // namespace brisknot::art
