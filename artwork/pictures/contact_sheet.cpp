/*
 * Builds a contact sheet from the pictures an ArtOutput recorded. A first pass places each picture
 * left to right in rows, wrapping when the next one would pass the right margin, and this fixes
 * the sheet's height. A second pass paints a felt gradient and draws each picture with its name
 * beneath it, in a label as wide as the picture's slot.
 */
#include "artwork/pictures/contact_sheet.h"

#include <QPainter>

#include <algorithm>

#include "artwork/pictures/fonts.h"
#include "artwork/pictures/paint_kit.h"

namespace brisknot::art {

QImage ContactSheet(const std::vector<WrittenPicture>& pictures, int sheetWidth) {
  constexpr int kGap = 8, kLabel = 14;
  // Lay the pictures out in rows first, to know the sheet's height.
  struct Placed {
    const WrittenPicture* picture;
    QImage shown;  // the picture, shrunk when it is wider than the sheet
    QPoint at;
  };
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const WrittenPicture& picture : pictures) {
    // Only pictures wider than the sheet minus both margins are scaled down; with the default 1400
    // the limit is 1384 px.
    const QImage shown = picture.image.width() > sheetWidth - 2 * kGap
                             ? picture.image.scaledToWidth(sheetWidth - 2 * kGap, Qt::SmoothTransformation)
                             : picture.image;
    // Each slot is at least 70 px wide, so short names still have room under small pictures.
    const int width = std::max(shown.width(), 70);
    // The x > kGap test stops a wrap when the row is still empty, so an oversized first picture
    // never leaves an empty row behind it.
    if (x + width + kGap > sheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kLabel + kGap;
      rowHeight = 0;
    }
    placed.push_back({&picture, shown, QPoint(x, y)});
    x += width + kGap;
    rowHeight = std::max(rowHeight, shown.height());
  }
  // The height is the last row's top plus its tallest picture, one label and one gap. An empty
  // list gives 8 + 0 + 14 + 8 = 30 px.
  QImage sheet(sheetWidth, y + rowHeight + kLabel + kGap, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&sheet);
  Prepare(painter);
  QLinearGradient felt(0, 0, 0, sheet.height());
  felt.setColorAt(0, palette::kFelt);
  felt.setColorAt(1, palette::kFeltDark);
  painter.fillRect(sheet.rect(), felt);
  painter.setFont(GameFont(FontFace::Sans, 10, false));
  for (const Placed& item : placed) {
    painter.drawImage(item.at, item.shown);
    painter.setPen(QColor(0xE8, 0xF0, 0xE0));
    painter.drawText(QRect(item.at.x(), item.at.y() + item.shown.height() + 1, std::max(item.shown.width(), 70),
                           kLabel),
                     Qt::AlignLeft | Qt::AlignVCenter, item.picture->name);
  }
  painter.end();
  return sheet;
}

}  // namespace brisknot::art
