#pragma once

// Four suits in a row, one after the other lit and lifted, a step every
// 250 ms: the welcome and waiting dialogs' sign that the program is alive.
// It lies over its dialog's own background.

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace brisknot::ui {

struct SuitColours {
  QColor black;  // the lit spade and club
  QColor dim;    // the suits not lit
};

class SuitAnimation : public QWidget {
 public:
  static constexpr int kStepMs = 250;

  // `litPixels` the lit suit's size; the others are a fifth smaller.
  SuitAnimation(QWidget* parent, const QRect& place, SuitColours colours, int litPixels);

  void Start() { step_.start(); }
  void Stop() { step_.stop(); }
  int Lit() const { return lit_; }
  // The step's wait, for tests to run it out without waiting.
  QTimer& Step() { return step_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const SuitColours colours_;
  const int litPixels_;
  QTimer step_;
  int lit_ = 0;
};

}  // namespace brisknot::ui
