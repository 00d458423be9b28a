/*
 * Paints the shared menu panel: a plaque filled with a velvet radial gradient, then a faint grid
 * of suit glyphs clipped just inside the rim. MenuFrameInside fixes the inner area used both here
 * and by the animations.
 */
#include "artwork/pictures/menu_frame.h"

#include <QPainter>
#include <QRadialGradient>

#include "artwork/pictures/paint_kit.h"
#include "artwork/pictures/suits.h"

namespace brisknot::art {

// An 8 px margin on each side: 144 x 184 at (8, 8).
QRectF MenuFrameInside() { return QRectF(8, 8, kMenuFrameWidth - 16, kMenuFrameHeight - 16); }

QImage MenuFrame(MenuFrameStyle style) {
  QImage image = Canvas(kMenuFrameWidth, kMenuFrameHeight);
  QPainter p(&image);
  Prepare(p);
  const QColor velvet = style == MenuFrameStyle::Ruby ? QColor(0x6A, 0x08, 0x1A) : QColor(0x0C, 0x2A, 0x6A);
  const QRectF outer(0.5, 0.5, kMenuFrameWidth - 1, kMenuFrameHeight - 1);
  // The gradient centre sits 30 px above the middle of the inside, so the velvet is lightest in
  // its upper part.
  QRadialGradient inside(MenuFrameInside().center() - QPointF(0, 30), 130);
  inside.setColorAt(0, velvet.lighter(170));
  inside.setColorAt(1, velvet.darker(130));
  DrawPlaque(p, outer, 12, 7.5, inside);
  // A faint pattern of suits woven into the velvet.
  p.setClipRect(MenuFrameInside().adjusted(2, 2, -2, -2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 16));
  int index = 0;
  // Rows are 22 px apart and odd rows shift 11 px; the suit index (row + column) mod 4 changes the
  // glyph at each step along a row and down each column.
  for (qreal y = 4; y < kMenuFrameHeight; y += 22, ++index)
    for (qreal x = (index % 2) * 11; x < kMenuFrameWidth; x += 22)
      p.drawPath(SuitPath(static_cast<Suit>((index + static_cast<int>(x / 22)) % 4), QRectF(x, y, 9, 9)));
  return image;
}

}  // namespace brisknot::art
