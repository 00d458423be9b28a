#pragma once

// Where the pieces of a button go for a given size: which picture set, how
// wide the caps are, where glyph, caption and focus mark sit. Pure numbers.

#include <QRect>
#include <QSize>

#include <optional>

#include "ui/button/button_types.h"

namespace brisknot::button {

// The control heights the art and line tables are made for.
int StandardHeight(THeightSB height);

// THeightSB of a control exactly 30, 45 or 60 high; nothing for other heights.
std::optional<THeightSB> StandardHeightOf(int controlHeight);

// The picture set for a control height: 30 and below, 31 to 45, above 45.
THeightSB PictureSetFor(int controlHeight);

// Height of the set's pictures (29, 44, 59) and width of its caps (8, 13, 17).
int PictureHeight(THeightSB set);
int PictureCapWidth(THeightSB set);

// The cap width drawn at this control height: the set's cap width scaled by height.
int CapWidth(int controlHeight);

// Glyph's top-left corner for a glyph of the given size.
QPoint GlyphPosition(QSize control, QSize glyph, GlyphLayout layout);

// The caption's rectangle inside the item rectangle, before the pressed shift,
// when the button has a margin (captions then run left-aligned after the glyph).
QRect MarginCaptionRect(QRect item, int controlHeight, int glyphWidth, GlyphLayout layout);

// The classic focus outline: the rectangle its pen runs inside and the size of
// its corner ellipses.
struct FocusOutline {
  QRect rect;
  int cornerSize;
};
FocusOutline ClassicFocusOutline(QSize control, bool pressed);

// The new look's two focus dots: the bounding squares of both.
struct FocusDots {
  QRect left;
  QRect right;
};
FocusDots NewLookFocusDots(QSize control, bool pressed);

}  // namespace brisknot::button
