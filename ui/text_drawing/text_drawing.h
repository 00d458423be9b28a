#pragma once

// Texts drawn on a picture at a given top edge, as the dialogs' result
// pictures lay them out: centred between two x positions, right-aligned at
// one, or with a shadow one pixel down and to the right.

#include <QColor>
#include <QString>

class QPainter;

namespace brisknot::ui {

// The left edge of a text of `textWidth` centred between `x1` and `x2`; the
// half is truncated toward zero, so a text wider than the room starts left of
// `x1` by half the excess, rounded toward `x1`.
int CentredLeft(int x1, int x2, int textWidth);

// Draws with the painter's font and pen; `top` is the top of the text's line.
void DrawCentred(QPainter& painter, int x1, int x2, int top, const QString& text);
void DrawRightAligned(QPainter& painter, int right, int top, const QString& text);

// The shadow's colour: each of red, green and blue halved, halves to even.
QColor ShadowColour(const QColor& colour);

enum class TextAnchor { kLeft, kCentred, kRight };

// Where a shadowed text stands: left edge, room between x1 and x2, or right edge.
struct TextPlace {
  TextAnchor anchor = TextAnchor::kLeft;
  int x1 = 0;
  int x2 = 0;  // the room's right edge when centred; unused otherwise
  int top = 0;
};

// The text in the shadow's colour at +1, +1, then in `colour` at its place.
void DrawShadowed(QPainter& painter, const TextPlace& place, const QString& text, const QColor& colour);

}  // namespace brisknot::ui
