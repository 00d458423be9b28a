/*
 * Replaces Qt's tooltips with one application-wide balloon. An event filter on every object tracks
 * which hinted widget the mouse is over, a single-shot delay then shows that widget's tooltip text
 * in a frameless styled label near the cursor, and a second timer takes it away. over_ is the
 * state they share: Hide stops both timers and clears it, so a pending or shown hint is dropped on
 * leaving, clicking, hiding, or moving to another hinted widget.
 */
#include "ui/hint_balloon/hint_balloon.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHelpEvent>

namespace brisknot::ui {
namespace {

constexpr QPoint kBelowTheCursor(2, 18);

}  // namespace

HintBalloons::HintBalloons() : balloon_(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
  balloon_.setObjectName(QStringLiteral("HintBalloon"));
  balloon_.setTextFormat(Qt::PlainText);  // hints may carry a club's or a player's text
  balloon_.setStyleSheet(QStringLiteral(
      "QLabel { color: #FF0000; background: #FFFFE1; border: 1px solid #000000; padding: 3px; }"));
  showDelay_.setSingleShot(true);
  showDelay_.setInterval(kShowDelayMs);
  shownFor_.setSingleShot(true);
  shownFor_.setInterval(kShownForMs);
  connect(&showDelay_, &QTimer::timeout, this, &HintBalloons::Show);
  connect(&shownFor_, &QTimer::timeout, this, &HintBalloons::Hide);
  qApp->installEventFilter(this);
}

HintBalloons::~HintBalloons() {
  // The application may already be gone when this object is destroyed, so the filter is removed
  // only while qApp exists.
  if (qApp) qApp->removeEventFilter(this);
}

QLabel* HintBalloons::Shown() { return balloon_.isVisible() ? &balloon_ : nullptr; }

bool HintBalloons::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  // The balloon's own events pass straight through, so hovering the balloon neither restarts nor
  // hides it.
  if (widget == nullptr || widget == &balloon_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::ToolTip:
      // Ours instead of Qt's; a widget without a hint may show its own (a picture).
      if (!widget->toolTip().isEmpty()) return true;
      break;
    case QEvent::Enter:
    case QEvent::MouseMove:
      // Only arriving at a different hinted widget restarts the wait; further moves over the same
      // widget leave the delay running. A widget without a hint changes nothing here.
      if (widget != over_ && !widget->toolTip().isEmpty()) {
        Hide();
        over_ = widget;
        showDelay_.start();
      }
      break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
      // Only events from the widget whose hint is pending or shown hide it; a click elsewhere
      // leaves the balloon up.
      if (widget == over_) Hide();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void HintBalloons::Show() {
  // Checked again because during the delay the widget may have been destroyed (the QPointer then
  // reads null), hidden, or lost its hint.
  if (!over_ || !over_->isVisible() || over_->toolTip().isEmpty()) return;
  balloon_.setFont(over_->font());
  balloon_.setText(over_->toolTip());
  balloon_.adjustSize();
  // The balloon's top-left corner sits 2 pixels right of and 18 pixels below the mouse position.
  balloon_.move(QCursor::pos() + kBelowTheCursor);
  balloon_.show();
  balloon_.raise();
  shownFor_.start();
}

void HintBalloons::Hide() {
  showDelay_.stop();
  shownFor_.stop();
  balloon_.hide();
  over_ = nullptr;
}

}  // namespace brisknot::ui
