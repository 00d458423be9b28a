#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace brisknot::shell {

// One picture of an animation and how long it stays on screen.
struct AnimationFrame {
  QImage image;
  int delayMs = 0;
};

// The frames of an animation, kept small: the first picture whole and, for
// each step to the next frame (from the last one to the first too), only the
// rectangle that changes with the new frame's pixels in it.
class AnimationSteps {
 public:
  struct Step {
    QRect changed;  // empty when the next frame looks like this one
    QImage pixels;  // the next frame's pixels in `changed`
  };

  AnimationSteps() = default;
  AnimationSteps(std::initializer_list<AnimationFrame> frames);

  // Appends the next frame, cut or padded to the first one's size.
  void Add(const AnimationFrame& frame);

  int FrameCount() const { return int(delays_.size()); }
  int DelayMs(int frame) const { return delays_[std::size_t(frame)]; }
  const QImage& First() const { return first_; }
  const Step& StepAfter(int frame) const { return steps_[std::size_t(frame)]; }

 private:
  QImage first_;
  QImage last_;
  std::vector<int> delays_;
  // steps_[i] leads from frame i to frame i + 1, the last one back to the first.
  std::vector<Step> steps_;
};

// Every frame of a GIF animation, read one at a time; none when the bytes are no GIF.
AnimationSteps DecodeAnimation(const QByteArray& gif);

// A menu animation that steps only when told to. Its frames are laid over the
// piece of the window's background it covers, and a step repaints only the
// pixels in which the new frame differs from the one shown, so a frame that
// looks like the last one costs no paint at all.
class MenuAnimation : public QWidget {
 public:
  MenuAnimation(AnimationSteps frames, QWidget* parent);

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
  // Lays the step after the shown frame over the picture shown.
  void Step();

  AnimationSteps frames_;
  QImage shown_;  // the current frame's picture
  QPixmap background_;
  int frame_ = 0;
};

}  // namespace brisknot::shell
