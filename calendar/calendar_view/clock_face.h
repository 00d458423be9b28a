#pragma once

#include <QImage>
#include <array>
#include <QPixmap>
#include <QTime>
#include <QWidget>

namespace brisknot::calendar_view {

// A 115 x 64 dial of the large menus: the piece of the menu's background it
// covers with the face "GClockBG" over it. Alone it is the frame of the
// statistics dial. Its pictures are read when it first shows: the smaller
// menus never show it.
class ClockFace : public QWidget {
 public:
  static constexpr QSize kSize{115, 64};

  explicit ClockFace(QWidget* parent);
  void SetBackground(const QPixmap& piece);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Draws the background and the face.
  void PaintFace(QPainter& painter) const;

 private:
  QPixmap background_;
  QImage face_;
};

// The digital clock: hours and minutes in digit pictures, the colon shown in
// the second half of every second. Shown a time, it repaints only what
// changed: the colon's place twice a second, the digits once a minute.
class DigitalClock : public ClockFace {
 public:
  explicit DigitalClock(QWidget* parent);
  void ShowTime(const QTime& time);

  // What is drawn (tests): the digit in each of the four places, -1 for an
  // empty place, and whether the colon shows.
  std::array<int, 4> Digits() const { return digits_; }
  bool ColonShown() const { return colon_; }
  static QRect ColonArea();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QImage, 10> digitPictures_;
  QImage colonPicture_;
  std::array<int, 4> digits_{-1, -1, -1, -1};
  bool colon_ = false;
};

}  // namespace brisknot::calendar_view
