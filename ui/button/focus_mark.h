#pragma once

// The mark of the focused button: a light rounded outline in the classic look,
// two dots in the new look, each in a colour that stands out on its scheme.

#include <QPainter>
#include <QRgb>

#include "ui/button/button_types.h"

namespace brisknot::button {

QRgb ClassicFocusColour(TColorSB scheme);
QRgb NewLookFocusColour(TColorSB scheme);

// Draws the mark for a control of the given size; pressed moves it with the button.
void DrawFocusMark(QPainter& canvas, QSize control, bool pressed, TColorSB scheme, ButtonLook look);

}  // namespace brisknot::button
