#include "table/main_window/menu_animation.h"

#include <QBuffer>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <cstring>

namespace brisknot::main_window {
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

}  // namespace

std::vector<AnimationFrame> DecodeAnimation(const QByteArray& gif) {
  QByteArray bytes = gif;
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, "gif");
  std::vector<AnimationFrame> frames;
  while (reader.canRead()) {
    QImage image = reader.read();
    if (image.isNull()) break;
    // The delay read with a frame is how long that frame stays.
    frames.push_back({std::move(image), reader.nextImageDelay()});
  }
  return frames;
}

MenuAnimation::MenuAnimation(std::vector<AnimationFrame> frames, QWidget* parent)
    : QWidget(parent), frames_(std::move(frames)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One format for all, so that frames compare row by row and draw fast.
  for (AnimationFrame& frame : frames_) frame.image.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (size_t i = 0; i < frames_.size(); ++i)
    changes_to_next_.push_back(ChangedArea(frames_[i].image, frames_[(i + 1) % frames_.size()].image));
  if (!frames_.empty()) background_ = QPixmap(frames_.front().image.size());
  background_.fill(Qt::black);
}

void MenuAnimation::SetBackground(const QPixmap& piece) {
  background_ = piece;
  update();
}

// Over the same background, pixels that are alike in two frames look alike on
// the screen.
void MenuAnimation::ShowFrame(int frame) {
  if (frame < 0 || frame >= int(frames_.size()) || frame == frame_) return;
  Show(frame, ChangedArea(frames_[size_t(frame_)].image, frames_[size_t(frame)].image));
}

void MenuAnimation::ShowNextFrame() {
  if (frames_.size() > 1) Show((frame_ + 1) % int(frames_.size()), changes_to_next_[size_t(frame_)]);
}

void MenuAnimation::Show(int frame, const QRect& changed) {
  frame_ = frame;
  if (!changed.isEmpty()) update(changed);
}

int MenuAnimation::FrameDelayMs() const {
  return frame_ < int(frames_.size()) ? frames_[size_t(frame_)].delayMs : 0;
}

void MenuAnimation::paintEvent(QPaintEvent* event) {
  if (frames_.empty()) return;
  QPainter painter(this);
  painter.drawPixmap(event->rect(), background_, event->rect());
  painter.drawImage(event->rect(), frames_[size_t(frame_)].image, event->rect());
}

}  // namespace brisknot::main_window
