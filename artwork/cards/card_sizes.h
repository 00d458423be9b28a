#pragma once

#include <QSize>

#include "resources/names/card_names.h"

// Picture sizes: the small set is drawn 1:1, the big set at 146 x 198 (wide)
// or 126 x 198 (narrow); our "B" and "U" pictures have exactly those sizes so
// the big set shows them unscaled and every smaller set only shrinks them.
namespace brisknot::cards_art {

inline const QSize kSmallCard(69, 94);
inline const QSize kBigCard(146, 198);
inline const QSize kNarrowCard(126, 198);

inline QSize CardSizeOf(resources::PictureSize size) {
  switch (size) {
    case resources::PictureSize::kSmall: return kSmallCard;
    case resources::PictureSize::kWide: return kBigCard;
    case resources::PictureSize::kNarrow: return kNarrowCard;
  }
  return kBigCard;
}

// Table backgrounds: the small window, and a size that a full-HD screen
// only ever shrinks.
inline const QSize kSmallTable(760, 500);
inline const QSize kLargeTable(1920, 1264);

}  // namespace brisknot::cards_art
