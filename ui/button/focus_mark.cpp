/*
 * Paints a button's focus mark: a rounded outline in the classic look, two filled dots in the new
 * look. Positions come from the button geometry functions, and the colour comes from one of two
 * per-scheme tables. The painter's state is saved and restored around the drawing, so the caller's
 * pen, brush and hints are left as they were.
 */
#include "ui/button/focus_mark.h"

#include <array>

#include "ui/button/button_geometry.h"

namespace brisknot::button {
namespace {

// Indexed by TColorSB.
constexpr std::array<QRgb, kColorSchemeCount> kClassicColours = {
    0xFFFFC8C8, 0xFFC8C8FF, 0xFFC8FFC8, 0xFFC8FFC8, 0xFFFFC8C8, 0xFFFFFFC8, 0xFFFF8040, 0xFFC8AF32};
constexpr std::array<QRgb, kColorSchemeCount> kNewLookColours = {
    0xFFFFFF00, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFDCB4FF};

}  // namespace

// The cast assumes the enumerators run from 0 upward in declaration order, so a new scheme needs
// an entry in both tables at the matching position.
QRgb ClassicFocusColour(TColorSB scheme) { return kClassicColours[static_cast<int>(scheme)]; }
QRgb NewLookFocusColour(TColorSB scheme) { return kNewLookColours[static_cast<int>(scheme)]; }

void DrawFocusMark(QPainter& canvas, QSize control, bool pressed, TColorSB scheme, ButtonLook look) {
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing);
  if (look == ButtonLook::Classic) {
    const FocusOutline outline = ClassicFocusOutline(control, pressed);
    canvas.setPen(QColor::fromRgb(ClassicFocusColour(scheme)));
    canvas.setBrush(Qt::NoBrush);
    // Half-pixel inset puts the one-pixel pen exactly on the outline's pixels.
    const qreal radius = outline.cornerSize / 2.0;
    // The corner size is an ellipse diameter and drawRoundedRect takes radii, which is why it is
    // halved first.
    canvas.drawRoundedRect(QRectF(outline.rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  } else {
    const FocusDots dots = NewLookFocusDots(control, pressed);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(QColor::fromRgb(NewLookFocusColour(scheme)));
    // With no pen set, each dot is exactly the ellipse filling its bounding square.
    canvas.drawEllipse(dots.left);
    canvas.drawEllipse(dots.right);
  }
  canvas.restore();
}

}  // namespace brisknot::button
