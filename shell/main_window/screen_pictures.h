#pragma once

#include <QSize>

#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"
#include "ui/layout/window_scale.h"

namespace brisknot::shell {

// What the screens are drawn from at the window's size: the scale, the
// client area, the background (and its plain colour while deals are
// recorded) and the cards.
struct ScreenPictures {
  layout::WindowScale scale;
  QSize client{760, 500};
  double deviceRatio = 1.0;  // device pixels per logical pixel of the window's screen
  resources::TableBackground background;
  resources::TableBackground plainBackground;
  resources::CardPictures cards;
  bool cardsDesign = false;  // the background chosen is one of the cards' own designs
  // The table's own design: the same pictures as the menu's, or the cards'.
  resources::TableBackground tableBackground;
  bool tableCardsDesign = false;
};

}  // namespace brisknot::shell
