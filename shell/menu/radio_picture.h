#pragma once

#include <QImage>
#include <QWidget>

#include <array>

namespace brisknot::shell {

// The menu's radio corner, 220 x 125 over the table background: a shelf, the
// radio set, and its lamp: unavailable, stopped or playing. A left click
// plays or stops the radio, a right click opens its window.
class RadioPicture : public QWidget {
  Q_OBJECT

 public:
  enum class Lamp { kUnavailable, kStopped, kPlaying };

  // The shelf, the set and the three lamps, from the built-in pictures.
  struct Pictures {
    QImage shelf;
    QImage set;
    std::array<QImage, 3> lamps;
  };

  RadioPicture(Pictures pictures, QWidget* parent);

  void ShowLamp(Lamp lamp);
  Lamp lamp() const { return lamp_; }

 Q_SIGNALS:
  void Toggle();
  void OpenWindow();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Pictures pictures_;
  Lamp lamp_ = Lamp::kUnavailable;
};

}  // namespace brisknot::shell
