#pragma once

#include <QPainter>
#include <QWidget>

#include <functional>

namespace brisknot::dialogs {

// A part of a dialog its owner draws: a result picture, a list, a band.
class PaintedArea : public QWidget {
 public:
  PaintedArea(std::function<void(QPainter&)> draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    draw_(painter);
  }

 private:
  std::function<void(QPainter&)> draw_;
};

}  // namespace brisknot::dialogs
