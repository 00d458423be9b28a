#pragma once

// The game's hint balloons in place of Qt's tooltips: a widget's hint shows
// 250 ms after the mouse comes to rest on it, in a light yellow balloon with
// red text, and goes after 5 seconds, when the mouse leaves or on a click.
// One object for the whole program: it watches every widget's hint.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace brisknot::ui {

class HintBalloons : public QObject {
 public:
  static constexpr int kShowDelayMs = 250;
  static constexpr int kShownForMs = 5000;

  HintBalloons();
  ~HintBalloons() override;

  // The balloon while it shows, else nullptr.
  QLabel* Shown();
  // The two waits, for tests to run out without waiting.
  QTimer& ShowDelay() { return showDelay_; }
  QTimer& ShownFor() { return shownFor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();
  void Hide();

  QLabel balloon_;
  QTimer showDelay_;
  QTimer shownFor_;
  QPointer<QWidget> over_;  // the widget whose hint waits or shows
};

}  // namespace brisknot::ui
