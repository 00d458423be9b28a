#pragma once

// The cells of a history record as the window's grid shows them.

#include <QColor>
#include <QString>

#include <array>
#include <string_view>

namespace brisknot::history {

inline constexpr int kGridColumns = 7;

struct GridRow {
  std::array<QString, kGridColumns> cells;  // time, date, player, games, result, rating, type
  QColor typeColour;                        // invalid: the window's text colour
};

// `line` is a sound record line in Windows-1251.
GridRow GridRowOf(std::string_view line);

}  // namespace brisknot::history
