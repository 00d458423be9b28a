#pragma once

#include <QPainter>
#include <QRectF>

#include "artwork/cards/back_look.h"

// The motifs of our card backs. Each fills `panel` (in units where a card is
// 198 high, whatever its pixel size) and may draw outside it: the caller clips.
namespace brisknot::cards_art {

void PaintLattice(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintCarpet(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintCrosses(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintChess(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintArgyle(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintHeraldic(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintSkin(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintFlowers(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintScene(QPainter& p, const QRectF& panel, const BackLook& look);
void PaintFolk(QPainter& p, const QRectF& panel, const BackLook& look);

}  // namespace brisknot::cards_art
