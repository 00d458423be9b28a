#pragma once

#include <QAbstractButton>
#include <QImage>

#include <functional>

namespace brisknot::shell {

// One of the music player's three 61 x 61 buttons: its picture over the
// table background, drawn a pixel to the right and down while held, and on
// the volume button the volume in yellow.
class MusicButton : public QAbstractButton {
 public:
  MusicButton(const char* name, QWidget* parent);

  void SetPicture(const QImage& picture);
  // The number drawn over the picture; none below 0.
  void SetNumber(int number);
  // Where the last click let go, in the button.
  QPoint lastClick() const { return lastClick_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  int number_ = -1;
  QPoint lastClick_;
};

}  // namespace brisknot::shell
