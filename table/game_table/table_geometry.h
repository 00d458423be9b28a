#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

#include "ui/layout/window_scale.h"
#include "resources/runtime/resource_names.h"

namespace brisknot::table {

// The card size and the pictures it is drawn from, fixed by the window size
// and the card-shape setting. The size is in logical pixels; the pictures are
// those of the size the screen shows them at, so a screen of two device pixels
// per logical one takes the larger sets rather than an enlarged small one.
struct CardMetrics {
  QSize card;
  resources::PictureSet set = resources::PictureSet::kSmall;
  int pile_shift = 0;  // narrow cards leave room: the pile area moves right
  int corner_radius = 8;
  double device_ratio = 1.0;  // device pixels per logical pixel
};
CardMetrics ChooseCardMetrics(const layout::WindowScale& scale, resources::CardShape shape, bool window_size_one,
                              double device_ratio = 1.0);

// Where every table element lies in the client area.
struct TableLayout {
  std::array<QRect, 2> hands;   // by seat index: opponent, local
  std::array<QRect, 2> tabs;    // score tabs
  std::array<QRect, 2> names;   // name banners
  std::array<QRect, 2> clocks;  // turn clocks beside the banners
  QRect piles;
  QRect table_area;  // the result panel and the waiting banner
  QRect deal_counter;
  QRect memo;
  QRect main_button;
  QRect second_button;
};
TableLayout LayoutTable(const layout::WindowScale& scale, const CardMetrics& metrics);

// Left edges of n cards of width card_width spread over a hand width_px wide:
// evenly overlapping when they do not fit side by side, else centred with
// 3-pixel gaps.
std::vector<int> SpreadHand(int width_px, int n, int card_width);

// The 1-based slot under x, or 0. Empty slots are never hit; where cards
// overlap the later card wins.
int CardAt(const std::vector<int>& lefts, const std::vector<bool>& empty, int card_width, int x);

// Base height offset of the r-th card of a pile: it grows upwards by two
// pixels every six cards.
int PileYOffset(int r);

// Column lefts inside the pile area, in base units.
inline constexpr int kDiscardColumn = 0;
inline constexpr int kStockColumn = 72;
inline constexpr int kKnockColumn = 145;
inline constexpr int kPileBaseY = 48;

}  // namespace brisknot::table
