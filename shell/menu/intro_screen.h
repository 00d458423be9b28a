#pragma once

#include <QImage>
#include <QWidget>

#include <array>

namespace brisknot::shell {

// The title screen shown once after start: two bevelled panels on black, the
// title in running letter colours and four figures running round the panel.
// Drawn off screen and copied in one go, so it never flickers.
class IntroScreen : public QWidget {
  Q_OBJECT

 public:
  IntroScreen(const QString& title, QWidget* parent = nullptr);

  // One animation step: letters, figures, then one copy to the screen.
  void IntroTick();
  const QImage& Frame() const { return frame_; }

 Q_SIGNALS:
  // A click or any released key ends the intro.
  void Finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void BuildStill();
  void DrawTitle(QPainter& painter) const;
  void DrawFigures(QPainter& painter) const;
  void MoveFigures();

  QString title_;
  QFont titleFont_;
  QImage still_;  // everything that does not move
  QImage frame_;
  QImage figures_;
  std::array<QPoint, 4> figurePositions_;
  std::array<int, 10> letterColourOf_{};  // which of the ten colours each letter wears
  int tick_ = 0;
};

}  // namespace brisknot::shell
