#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <vector>

namespace brisknot::main_window {

// One picture of an animation and how long it stays on screen.
struct AnimationFrame {
  QImage image;
  int delayMs = 0;
};

// Every frame of a GIF animation, fully composed; empty when the bytes are no GIF.
std::vector<AnimationFrame> DecodeAnimation(const QByteArray& gif);

// A menu animation that steps only when told to. Its frames are laid over the
// piece of the window's background it covers, and a step repaints only the
// pixels in which the new frame differs from the one shown, so a frame that
// looks like the last one costs no paint at all.
class MenuAnimation : public QWidget {
 public:
  MenuAnimation(std::vector<AnimationFrame> frames, QWidget* parent);

  void SetBackground(const QPixmap& piece);
  // Shows a frame; out of range leaves the shown one.
  void ShowFrame(int frame);
  // After the last frame comes the first.
  void ShowNextFrame();
  int CurrentFrame() const { return frame_; }
  // How long the shown frame stays, as the GIF says.
  int FrameDelayMs() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Shows `frame`, repainting only `changed`.
  void Show(int frame, const QRect& changed);

  std::vector<AnimationFrame> frames_;
  // Where frame i and the frame after it differ, found once: the menu's tick
  // steps frame by frame and must not compare whole pictures each time.
  std::vector<QRect> changes_to_next_;
  QPixmap background_;
  int frame_ = 0;
};

}  // namespace brisknot::main_window
