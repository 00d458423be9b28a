#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <functional>

namespace brisknot::table {

// One table element: a picture the table paints itself (its piece of the
// background with the element drawn over it), and the mouse over it.
class ElementImage : public QWidget {
 public:
  explicit ElementImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

  void SetImage(QImage image) {
    image_ = std::move(image);
    update();
  }
  const QImage& image() const { return image_; }

  std::function<void(QMouseEvent*)> on_release;
  std::function<void(QMouseEvent*)> on_move;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (on_release) on_release(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (on_move) on_move(event);
  }

 private:
  QImage image_;
};

}  // namespace brisknot::table
