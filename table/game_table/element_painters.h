#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "table/game_table/card_painter.h"
#include "table/game_table/table_pictures.h"
#include "ui/layout/window_scale.h"
#include "resources/runtime/table_background.h"

namespace brisknot::table {

// A font role of the settings: a family and a size in per cent.
struct FontRole {
  QString family;
  int percent = 100;
};

// The role's font at base pixel height `base` (already scaled by the caller).
QFont RoleFont(const FontRole& role, int base, bool bold);

// What every element is painted with.
struct ElementContext {
  const resources::TableBackground* background = nullptr;
  bool window_size_one = true;
  double device_ratio = 1.0;  // device pixels per logical pixel of the screen
  layout::WindowScale scale;
  TablePictures* pictures = nullptr;
  FontRole decor{QStringLiteral("Comic Sans MS")};
  FontRole serif{QStringLiteral("Comic Sans MS")};

  // RoleFont, for an element.
  QFont Font(const FontRole& role, int base, bool bold) const;
  // Whether the small pictures are drawn 1:1: window size 1 on a screen of one
  // device pixel per logical one. Elsewhere the large pictures are resized.
  bool SmallPictures() const { return window_size_one && device_ratio == 1.0; }
  // The background under `area` at the screen's device pixels.
  QImage Bare(const QRect& area) const;
  // The same with the named frame: the small one drawn 1:1, or the large one
  // stretched over the element.
  QImage Framed(const QRect& area, const QString& small_name, const QString& big_name) const;
  // A named picture resized to `size` at the screen's device pixels.
  const QImage& Resized(const QString& name, QSize size) const;
};

QImage PaintScoreTab(const ElementContext& c, const QRect& area, int total, bool has_turn);
QImage PaintNameBanner(const ElementContext& c, const QRect& area, const QString& name, QChar colour);
QImage PaintDealCounter(const ElementContext& c, const QRect& area, const QString& text);
// Seconds -1 leaves the clock empty.
QImage PaintTurnClock(const ElementContext& c, const QRect& area, int seconds);

struct ChatRow {
  QString text;
  QColor colour;
};
QImage PaintChatMemo(const ElementContext& c, const QRect& area, const std::array<ChatRow, 4>& rows);
// The memo's rows start kChatLeft in and end kChatRight before its frame's
// right border (unscaled).
inline constexpr int kChatLeft = 20;
inline constexpr int kChatRight = 10;
// Shortens a chat line from its end until it fits `max_width` with the "..."
// that marks a cut; a line that fits stays whole.
QString FitChatLine(const QString& line, const QFont& font, int max_width);

// The result panel: label and value lines, or one large line when `lines` has
// a single entry without a value.
struct ResultLine {
  QString label;
  QString value;
};
QImage PaintResultPanel(const ElementContext& c, const QRect& area, const std::vector<ResultLine>& lines);

// What the pile area shows.
struct PilesView {
  std::vector<QString> pile;  // bottom to top
  int stock_count = 0;
  QString knock;  // the card on the knock place, "KY" or "KN"
  int knock_limit = 10;
  bool double_deal = false;
  int pile_shift = 0;
};
QImage PaintPiles(const ElementContext& c, CardPainter& cards, const QRect& area, const PilesView& view);

}  // namespace brisknot::table
