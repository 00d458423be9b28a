#include "shell/menu/menu_animation.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace brisknot::shell {
namespace {

// The smallest rectangle holding every pixel in which two pictures of the same
// size and format differ; empty when they are alike.
QRect ChangedArea(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return a.rect() | b.rect();
  QRect changed;
  const size_t rowBytes = size_t(a.bytesPerLine());
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(rowA, rowB, rowBytes) == 0) continue;
    int left = 0;
    while (rowA[left] == rowB[left]) ++left;
    int right = a.width() - 1;
    while (rowA[right] == rowB[right]) --right;
    changed |= QRect(left, y, right - left + 1, 1);
  }
  return changed;
}

AnimationSteps::Step StepBetween(const QImage& from, const QImage& to) {
  const QRect changed = ChangedArea(from, to);
  return {changed, changed.isEmpty() ? QImage() : to.copy(changed)};
}

// Replaces the pixels of `picture` in the step's rectangle, transparent ones
// too. Both have one format: rows are copied as they are, without a painter
// to set up on every frame.
void Apply(const AnimationSteps::Step& step, QImage& picture) {
  if (step.changed.isEmpty()) return;
  const int pixelBytes = picture.depth() / 8;
  const size_t rowBytes = size_t(step.changed.width() * pixelBytes);
  for (int y = 0; y < step.changed.height(); ++y) {
    std::memcpy(picture.scanLine(step.changed.y() + y) + step.changed.x() * pixelBytes, step.pixels.constScanLine(y),
                rowBytes);
  }
}

}  // namespace

AnimationSteps::AnimationSteps(std::initializer_list<AnimationFrame> frames) {
  for (const AnimationFrame& frame : frames) Add(frame);
}

void AnimationSteps::Add(const AnimationFrame& frame) {
  // One format for all, so that frames compare row by row and draw fast.
  QImage image = frame.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // And one size: a frame of another (a damaged file's) is cut or padded with
  // transparency to the first one's, so a step never reaches past the picture.
  if (!delays_.empty() && image.size() != first_.size()) image = image.copy(first_.rect());
  if (delays_.empty()) {
    first_ = image;
  } else {
    steps_.back() = StepBetween(last_, image);
  }
  delays_.push_back(frame.delayMs);
  steps_.push_back(StepBetween(image, first_));
  last_ = std::move(image);
}

AnimationSteps DecodeAnimation(const QByteArray& gif) {
  QByteArray bytes = gif;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "gif");
  AnimationSteps frames;
  while (reader.canRead()) {
    QImage image = reader.read();
    if (image.isNull()) break;
    // The delay read with a frame is how long that frame stays.
    frames.Add({std::move(image), reader.nextImageDelay()});
  }
  return frames;
}

MenuAnimation::MenuAnimation(AnimationSteps frames, QWidget* parent)
    : QWidget(parent), frames_(std::move(frames)), shown_(frames_.First()) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (frames_.FrameCount() > 0) background_ = QPixmap(shown_.size());
  background_.fill(Qt::black);
}

void MenuAnimation::SetBackground(const QPixmap& piece) {
  background_ = piece;
  update();
}

// Over the same background, pixels that are alike in two frames look alike on
// the screen.
void MenuAnimation::ShowFrame(int frame) {
  if (frame < 0 || frame >= frames_.FrameCount() || frame == frame_) return;
  const QImage before = shown_;
  shown_ = frames_.First();
  frame_ = 0;
  while (frame_ < frame) Step();
  const QRect changed = ChangedArea(before, shown_);
  if (!changed.isEmpty()) update(changed);
}

void MenuAnimation::ShowNextFrame() {
  if (frames_.FrameCount() < 2) return;
  const QRect changed = frames_.StepAfter(frame_).changed;
  Step();
  if (!changed.isEmpty()) update(changed);
}

void MenuAnimation::Step() {
  Apply(frames_.StepAfter(frame_), shown_);
  frame_ = (frame_ + 1) % frames_.FrameCount();
}

int MenuAnimation::FrameDelayMs() const { return frame_ < frames_.FrameCount() ? frames_.DelayMs(frame_) : 0; }

void MenuAnimation::paintEvent(QPaintEvent* event) {
  if (frames_.FrameCount() == 0) return;
  QPainter painter(this);
  painter.drawPixmap(event->rect(), background_, event->rect());
  painter.drawImage(event->rect(), shown_, event->rect());
}

}  // namespace brisknot::shell
