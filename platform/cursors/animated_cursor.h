#pragma once

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <vector>

class QWidget;

namespace brisknot::platform {

// A mouse cursor that plays a strip of square frames, as the system plays an
// animated cursor file. Widgets wear it; its timer runs only while the mouse
// is over one of them, so a cursor nobody points with costs nothing.
class AnimatedCursor : public QObject {
  Q_OBJECT

 public:
  // `strip` holds the frames side by side, each as wide as the strip is high.
  AnimatedCursor(const QImage& strip, QPoint hotSpot, int frameMs, QObject* parent = nullptr);
  // A still system cursor, for players who chose the system's cursors.
  explicit AnimatedCursor(Qt::CursorShape shape, QObject* parent = nullptr);

  // The widget shows this cursor from now on.
  void Wear(QWidget* widget);
  // The widget goes back to its parent's cursor.
  void TakeOff(QWidget* widget);

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const { return frame_; }
  const QCursor& Current() const { return frames_[frame_]; }
  bool Playing() const { return timer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void NextFrame();
  bool Worn(const QWidget* widget) const;

  std::vector<QCursor> frames_;
  int frame_ = 0;
  QTimer timer_;
  std::vector<QWidget*> wearers_;
};

}  // namespace brisknot::platform
