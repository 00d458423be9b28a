#pragma once

#include <QAbstractButton>
#include <QImage>

namespace brisknot::chat {

// A button that is only its picture: one at rest, another under the mouse,
// drawn a pixel lower and further right while it is held down.
class PictureButton : public QAbstractButton {
 public:
  PictureButton(QImage atRest, QImage hover, QWidget* parent);

  QSize sizeHint() const override { return atRest_.size(); }
  // The picture the button shows now.
  const QImage& Shown() const { return underMouse() ? hover_ : atRest_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QImage atRest_;
  QImage hover_;
};

}  // namespace brisknot::chat
