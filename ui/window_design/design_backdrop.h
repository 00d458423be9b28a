#pragma once

// The layer under a dressed window's controls: its colour or background
// picture, the header of the look and the decorated look's animated icon.

#include <QString>
#include <QTimer>
#include <QWidget>

#include "ui/window_design/design_art.h"

namespace brisknot::ui {

class DesignBackdrop : public QWidget {
 public:
  DesignBackdrop(QWidget& window, WindowLook look, DesignArt art, QString title);

  WindowLook look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawPlainHeader(QPainter& painter) const;
  void DrawDecorated(QPainter& painter) const;
  int IconFrames() const;

  WindowLook look_;
  DesignArt art_;
  QString title_;
  QTimer iconTimer_;
  int iconFrame_ = 0;
};

}  // namespace brisknot::ui
