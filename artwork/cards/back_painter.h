#pragma once

#include <QImage>
#include <QSize>

#include "artwork/cards/back_look.h"

namespace brisknot::cards_art {

// A card back of our own design at the given size: a paper border, the
// motif filling the panel inside it, a gilt line, rounded transparent corners.
QImage PaintBack(const BackLook& look, QSize size);

}  // namespace brisknot::cards_art
