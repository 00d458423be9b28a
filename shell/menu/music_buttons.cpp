/*
 * Draws the music player's fixed-size square buttons. The setters store a picture or a number and
 * ask for a repaint. paintEvent draws the picture with the number centred over it. A release
 * records its point before the base class handles the click.
 */
#include "shell/menu/music_buttons.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/dialog_look/dialog_look.h"

namespace brisknot::shell {
namespace {

constexpr int kSide = 61;
constexpr int kNumberPixels = 14;

}  // namespace

MusicButton::MusicButton(const char* name, QWidget* parent) : QAbstractButton(parent) {
  setObjectName(name);
  setFixedSize(kSide, kSide);
  setAttribute(Qt::WA_TranslucentBackground);
}

void MusicButton::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void MusicButton::SetNumber(int number) {
  number_ = number;
  update();
}

void MusicButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int shift = isDown() ? 1 : 0;
  painter.drawImage(shift, shift, picture_);
  if (number_ < 0) return;
  painter.setFont(ui::DecorativeRoleFont(kNumberPixels));
  painter.setPen(Qt::yellow);
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, QString::number(number_));
}

}  // namespace brisknot::shell

namespace brisknot::shell {

// The point is stored before the base class runs, because that call emits clicked(); a slot
// connected to it can already read this release's point.
void MusicButton::mouseReleaseEvent(QMouseEvent* event) {
  lastClick_ = event->position().toPoint();
  QAbstractButton::mouseReleaseEvent(event);
}

}  // namespace brisknot::shell
