#pragma once

#include <QWidget>

namespace brisknot::shell {

// The buttons' focus mark over a picture that acts as a button (the menu's
// icons), which draws no focus of its own. Clicks go through it.
class IconFocusMark : public QWidget {
 public:
  explicit IconFocusMark(QWidget* parent);
  // Lies over the control while it holds the focus; nullptr hides it.
  void Cover(QWidget* control);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brisknot::shell
