/*
 * Paints a card back on a canvas three times the requested size, then shrinks the result to that
 * size. The painter works in units where the card is 198 high, so every motif uses the same
 * numbers at any size. A paper fill comes first, then the motif clipped to a rounded panel inset
 * by 7 units, then two frame lines. Restoring the painter state before the frame lines lifts the
 * clip, so the lines are drawn in full.
 */
#include "artwork/cards/back_painter.h"

#include <QPainterPath>

#include "artwork/cards/back_motifs.h"
#include "artwork/cards/card_shape.h"

namespace brisknot::cards_art {
namespace {

constexpr double kUnitsHigh = 198;
constexpr double kMargin = 7;
// Drawn larger and shrunk, so hairlines stay crisp but smooth at 69 x 94.
constexpr int kSupersample = 3;

void PaintMotif(QPainter& p, const QRectF& panel, const BackLook& look) {
  switch (look.motif) {
    case BackMotif::Lattice: return PaintLattice(p, panel, look);
    case BackMotif::Carpet: return PaintCarpet(p, panel, look);
    case BackMotif::Crosses: return PaintCrosses(p, panel, look);
    case BackMotif::Chess: return PaintChess(p, panel, look);
    case BackMotif::Argyle: return PaintArgyle(p, panel, look);
    case BackMotif::Heraldic: return PaintHeraldic(p, panel, look);
    case BackMotif::Skin: return PaintSkin(p, panel, look);
    case BackMotif::Flowers: return PaintFlowers(p, panel, look);
    case BackMotif::Scene: return PaintScene(p, panel, look);
    case BackMotif::Folk: return PaintFolk(p, panel, look);
  }
}

}  // namespace

QImage PaintBack(const BackLook& look, QSize size) {
  QImage canvas = BlankCard(size * kSupersample);
  {
    QPainter p(&canvas);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Example: 69 x 94 at supersample 3 is 207 x 282, so the scale is 282 / 198, about 1.42, and
    // the card is about 145 units wide.
    const double scale = canvas.height() / kUnitsHigh;
    p.scale(scale, scale);
    const QRectF card(0, 0, canvas.width() / scale, kUnitsHigh);
    p.fillRect(card, look.paper);

    const QRectF panel = card.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    QPainterPath panelShape;
    panelShape.addRoundedRect(panel, 5, 5);
    // The save and restore keep the clip to the motif only.
    p.save();
    p.setClipPath(panelShape);
    PaintMotif(p, panel, look);
    p.restore();

    // A gilt line just inside the panel and a fine dark line around it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.accent, 1.2));
    p.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 3, 3);
    p.setPen(QPen(look.ink.darker(140), 0.8));
    p.drawPath(panelShape);
  }
  // The painter must be finished before this point, which is why it lives in the inner block.
  QImage back = canvas.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  CutRoundedCorners(back);
  return back;
}

}  // namespace brisknot::cards_art
