/*
 * Places a transparent child widget over a button to paint the classic red focus mark while that
 * button holds the focus. The child filters the button's events and, on focus and resize changes,
 * refits itself and shows or hides. Mouse events pass through it to the button.
 */
#include "ui/button/picture_focus_mark.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>

#include "ui/button/focus_mark.h"

namespace brisknot::button {
namespace {

// Lies over the whole button, letting clicks through; follows its focus and size.
class FocusMarkOver : public QWidget {
 public:
  // Parenting to the button means the button deletes the overlay. Follow sets the initial geometry
  // and visibility.
  explicit FocusMarkOver(QAbstractButton& button) : QWidget(&button), button_(button) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    button.installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut || type == QEvent::Resize) Follow();
    // The base filter does not consume events, so the button still handles its own focus and
    // resize.
    return QWidget::eventFilter(watched, event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The mark is always the classic look in the red scheme. isDown moves it along with a held
    // button.
    DrawFocusMark(painter, size(), button_.isDown(), TColorSB::DRed, ButtonLook::Classic);
  }

 private:
  void Follow() {
    setGeometry(button_.rect());
    setVisible(button_.hasFocus());
    // raise keeps the mark above the button's other children.
    raise();
  }

  QAbstractButton& button_;
};

}  // namespace

// Ownership passes to the button through the parent. Each call adds one more overlay.
void ShowFocusMark(QAbstractButton& button) { new FocusMarkOver(button); }

}  // namespace brisknot::button
