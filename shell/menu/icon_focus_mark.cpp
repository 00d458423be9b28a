/*
 * Draws the buttons' red classic focus mark on its own widget, set to the geometry of whichever
 * control it covers.
 */
#include "shell/menu/icon_focus_mark.h"

#include <QPainter>

#include "ui/button/focus_mark.h"

namespace brisknot::shell {

IconFocusMark::IconFocusMark(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void IconFocusMark::Cover(QWidget* control) {
  // The mark does not follow the control by itself: Cover must be called again whenever the focus
  // moves.
  if (control == nullptr) return hide();
  setGeometry(control->geometry());
  show();
  // Raising keeps the mark above the control it covers.
  raise();
}

void IconFocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  button::DrawFocusMark(painter, size(), false, button::TColorSB::DRed, button::ButtonLook::Classic);
}

}  // namespace brisknot::shell
