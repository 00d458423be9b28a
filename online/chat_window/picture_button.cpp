/*
 * Draws a QAbstractButton as one of two pictures, the one Shown() picks, set one pixel down and
 * right while held. It repaints on mouse entry and exit so the picture swaps with the hover state,
 * and Return or Enter clicks it.
 */
#include "online/chat_window/picture_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace brisknot::chat {

PictureButton::PictureButton(QImage atRest, QImage hover, QWidget* parent)
    : QAbstractButton(parent), atRest_(std::move(atRest)), hover_(std::move(hover)) {
  setCursor(Qt::PointingHandCursor);
  // WA_Hover keeps underMouse() current, and Shown() reads it to pick the picture.
  setAttribute(Qt::WA_Hover);
  resize(sizeHint());
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(isDown() ? QPoint(1, 1) : QPoint(0, 0), Shown());
}

void PictureButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  // Repaints so Shown() now gives the hover picture; leaveEvent does the same to bring back the
  // rest picture.
  update();
}

void PictureButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  update();
}

// Enter presses it, as it does the window's other buttons.
void PictureButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return click();
  QAbstractButton::keyPressEvent(event);
}

}  // namespace brisknot::chat
