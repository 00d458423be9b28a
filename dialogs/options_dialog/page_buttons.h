#pragma once

#include <QWidget>

#include <vector>

class QPushButton;
class QTabWidget;

namespace brisknot::options {

// The pages' captions as two rows of buttons over the pages, in place of the
// tab bar: nine captions in one row of the dialog's width would hide behind
// scroll arrows in most languages. The button of the page shown stays down.
class PageButtons : public QWidget {
 public:
  PageButtons(QTabWidget& pages, QWidget* parent);

  // Takes the pages' captions again and shares the rows out for them.
  void Relabel();
  QPushButton* button(int page) const { return buttons_[std::size_t(page)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
  void MarkCurrent(int page);

  QTabWidget& pages_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace brisknot::options
