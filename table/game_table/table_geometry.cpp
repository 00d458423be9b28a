/*
 * Derives the card size, the picture set and the place of every table element from the window
 * scale, then spreads and hit-tests cards within a hand. ChooseCardMetrics must run first, because
 * LayoutTable takes the hand height and the pile shift from its result. Base rectangles go through
 * Place, which scales position and size separately. SpreadHand gives the card lefts that CardAt
 * tests against, and PileYOffset stacks the cards of a pile.
 */
#include "table/game_table/table_geometry.h"

#include <cmath>

namespace brisknot::table {

using resources::CardShape;
using resources::PictureSet;

CardMetrics ChooseCardMetrics(const layout::WindowScale& scale, CardShape shape, bool window_size_one,
                              double device_ratio) {
  const bool narrow = shape == CardShape::kNarrow;
  CardMetrics metrics;
  metrics.corner_radius = scale.ScaleK(8);
  metrics.device_ratio = device_ratio;
  // Below k 1.3 the card keeps its base 71x96 whatever its shape; from 2 up it takes fixed large
  // sizes; only in between are the base sizes scaled by k.
  if (scale.k < 1.3) {
    metrics.card = QSize(71, 96);
  } else if (scale.k < 2) {
    metrics.card = QSize(scale.ScaleK(narrow ? 61 : 71), scale.ScaleK(96));
  } else {
    metrics.card = QSize(narrow ? 126 : 146, 198);
  }
  // The set follows the device pixels actually shown: k 1 on a ratio-2 screen gives shown 2 and
  // the big set, while the card stays 71x96 logical.
  const double shown = scale.k * device_ratio;
  metrics.set = shown < 1.3 ? PictureSet::kSmall : shown < 2 ? PictureSet::kScaled : PictureSet::kBig;
  metrics.pile_shift = narrow && !window_size_one ? scale.ScaleK(5) : 0;
  return metrics;
}

namespace {

QRect Place(const layout::WindowScale& s, int left, int top, int right, int bottom) {
  return QRect(s.ScaleX(left, right - left), s.ScaleY(top, bottom - top), s.ScaleK(right - left),
               s.ScaleK(bottom - top));
}

}  // namespace

TableLayout LayoutTable(const layout::WindowScale& s, const CardMetrics& metrics) {
  TableLayout layout;
  layout.hands[0] = Place(s, 200, 10, 560, 106);
  layout.hands[1] = Place(s, 100, 394, 660, 490);
  for (QRect& hand : layout.hands) hand.setHeight(metrics.card.height());
  layout.tabs[0] = Place(s, 10, 120, 140, 180);
  layout.tabs[1] = Place(s, 10, 320, 140, 380);
  layout.names[0] = Place(s, 300, 115, 460, 135);
  layout.names[1] = Place(s, 300, 370, 460, 390);
  for (int i = 0; i < 2; ++i) {
    const QRect& banner = layout.names[i];
    layout.clocks[i] = QRect(banner.right() + 1 + s.ScaleK(10), banner.top(), banner.height(), banner.height());
  }
  layout.piles = Place(s, 273, 160, 498, 310).translated(metrics.pile_shift, 0);
  layout.table_area = Place(s, 149, 150, 611, 350);
  layout.deal_counter = Place(s, 10, 220, 140, 280);
  layout.memo = Place(s, 620, 10, 750, 100);
  const int button_left = layout::RoundHalfEven(s.kx * 580);
  const int button_width = layout::RoundHalfEven(s.kx * 175);
  layout.main_button = QRect(button_left, layout::RoundHalfEven(s.ky * 310), button_width, s.ScaleK(30));
  layout.second_button =
      QRect(button_left, layout::RoundHalfEven(s.ky * 310 + s.ky * 30), button_width, s.ScaleK(30));
  return layout;
}

std::vector<int> SpreadHand(int width_px, int n, int card_width) {
  std::vector<int> lefts;
  if (n <= 0) return lefts;
  const double share = double(width_px) / n;
  const int pitch = card_width + 3;
  if (pitch > share && n > 1) {
    // Width 360 and 11 cards of 71 give share 32.7 and pitch 74, so step is trunc(32.7 - 4.1) =
    // 28, the last left is 280 and the last right edge is 351.
    const int step = int(std::trunc(share - (pitch - share) / (n - 1)));
    for (int i = 0; i < n; ++i) lefts.push_back(i * step);
  } else {
    const int centre = layout::RoundHalfEven(width_px / 2.0);
    for (int i = 0; i < n; ++i) lefts.push_back(layout::RoundHalfEven(centre - n * pitch / 2.0 + i * pitch));
  }
  return lefts;
}

int CardAt(const std::vector<int>& lefts, const std::vector<bool>& empty, int card_width, int x) {
  const int n = int(lefts.size());
  int hit = 0;
  for (int i = 0; i < n; ++i) {
    // Each card owns x up to the next card's left, so the ranges never overlap and a centred card
    // also owns its 3-pixel gap; x inside an empty slot's range returns 0.
    const int last_x = i + 1 < n ? lefts[i + 1] - 1 : lefts[i] + card_width - 1;
    if (x >= lefts[i] && x <= last_x && !empty[i]) hit = i + 1;
  }
  return hit;
}

int PileYOffset(int r) {
  const int step = (r - 1) / 6;
  return step >= 4 ? 40 : 48 - 2 * step;
}

}  // namespace brisknot::table
