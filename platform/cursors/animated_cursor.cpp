#include "platform/cursors/animated_cursor.h"

#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace brisknot::platform {

AnimatedCursor::AnimatedCursor(const QImage& strip, QPoint hotSpot, int frameMs, QObject* parent) : QObject(parent) {
  const int side = strip.height();
  const int count = side > 0 ? strip.width() / side : 0;
  for (int i = 0; i < count; ++i) {
    frames_.emplace_back(QPixmap::fromImage(strip.copy(i * side, 0, side, side)), hotSpot.x(), hotSpot.y());
  }
  // A missing or malformed strip leaves the system's hand: a cursor is never blank.
  if (frames_.empty()) frames_.emplace_back(Qt::PointingHandCursor);
  timer_.setInterval(std::max(frameMs, 1));
  connect(&timer_, &QTimer::timeout, this, &AnimatedCursor::NextFrame);
}

AnimatedCursor::AnimatedCursor(Qt::CursorShape shape, QObject* parent) : QObject(parent) {
  frames_.emplace_back(shape);
}

void AnimatedCursor::Wear(QWidget* widget) {
  if (!Worn(widget)) {
    wearers_.push_back(widget);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { std::erase(wearers_, widget); });
  }
  widget->setCursor(Current());
  if (widget->underMouse() && FrameCount() > 1) timer_.start();
}

void AnimatedCursor::TakeOff(QWidget* widget) {
  if (!Worn(widget)) return;
  std::erase(wearers_, widget);
  widget->removeEventFilter(this);
  disconnect(widget, &QObject::destroyed, this, nullptr);
  widget->unsetCursor();
  if (std::none_of(wearers_.begin(), wearers_.end(), [](QWidget* w) { return w->underMouse(); })) timer_.stop();
}

bool AnimatedCursor::Worn(const QWidget* widget) const {
  return std::find(wearers_.begin(), wearers_.end(), widget) != wearers_.end();
}

bool AnimatedCursor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter && FrameCount() > 1) {
    static_cast<QWidget*>(watched)->setCursor(Current());
    timer_.start();
  } else if (event->type() == QEvent::Leave) {
    // The mouse may already be over another wearer; its Enter restarts the timer.
    timer_.stop();
  }
  return QObject::eventFilter(watched, event);
}

void AnimatedCursor::NextFrame() {
  frame_ = (frame_ + 1) % FrameCount();
  for (QWidget* widget : wearers_) {
    if (widget->underMouse()) widget->setCursor(Current());
  }
}

}  // namespace brisknot::platform
