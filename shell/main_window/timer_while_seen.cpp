/*
 * Watches the window's events and, from its first show on, those of its QWindow handle; each show,
 * hide, state change or expose calls Follow. Follow stops a running timer and marks it held while
 * the window cannot be seen, and on the next seen event restarts it only if `wanted` still returns
 * true.
 */
#include "shell/main_window/timer_while_seen.h"

#include <QEvent>
#include <QWindow>

namespace brisknot::shell {

TimerWhileSeen::TimerWhileSeen(QWidget& window, QTimer& timer, std::function<bool()> wanted)
    : window_(window), timer_(timer), wanted_(std::move(wanted)) {
  window_.installEventFilter(this);
}

bool TimerWhileSeen::Seen() const {
  const QWindow* handle = window_.windowHandle();
  // A window with no handle yet, or one the window system has not exposed, counts as not seen.
  return window_.isVisible() && !window_.isMinimized() && handle && handle->isExposed();
}

void TimerWhileSeen::Follow() {
  if (!Seen()) {
    // A timer already stopped is not marked held, so Follow never restarts it.
    if (!timer_.isActive()) return;
    timer_.stop();
    holding_ = true;
  } else if (holding_) {
    holding_ = false;
    if (wanted_()) timer_.start();
  }
}

bool TimerWhileSeen::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // The window's handle exists from its first show on; it alone hears
      // whether the window system shows it.
      if (watched == &window_ && window_.windowHandle()) window_.windowHandle()->installEventFilter(this);
      [[fallthrough]];
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
      Follow();
      break;
    default:
      break;
  }
  // Returning false lets every event still reach the window and its handle.
  return false;
}

}  // namespace brisknot::shell
