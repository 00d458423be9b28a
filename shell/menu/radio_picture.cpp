/*
 * Draws the radio corner and turns mouse releases into signals. ShowLamp stores the lamp and asks
 * for a repaint, and paintEvent stacks the shelf, the set and the lamp's picture. A release inside
 * the widget emits Toggle for the left button or OpenWindow for the right.
 */
#include "shell/menu/radio_picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace brisknot::shell {

RadioPicture::RadioPicture(Pictures pictures, QWidget* parent) : QWidget(parent), pictures_(std::move(pictures)) {
  setObjectName("RadioPicture");
  setFixedSize(220, 125);
  setAttribute(Qt::WA_TranslucentBackground);
  // Its right click opens the radio window, not the window's menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void RadioPicture::ShowLamp(Lamp lamp) {
  lamp_ = lamp;
  update();
}

void RadioPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 71, pictures_.shelf);
  painter.drawImage(37, 6, pictures_.set);
  // The lamp picture shares the set's corner and is drawn after it, picked by the enum's order:
  // kPlaying takes lamps[2].
  painter.drawImage(37, 6, pictures_.lamps[static_cast<std::size_t>(lamp_)]);
}

void RadioPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (!rect().contains(event->position().toPoint())) return;
  if (event->button() == Qt::LeftButton) Q_EMIT Toggle();
  if (event->button() == Qt::RightButton) Q_EMIT OpenWindow();
}

}  // namespace brisknot::shell
