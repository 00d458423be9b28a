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
  SetBackground(QPixmap());
}

void MenuAnimation::SetBackground(const QPixmap& piece) {
  composed_.clear();
  for (const AnimationFrame& frame : frames_) {
    QImage composed(frame.image.size(), QImage::Format_RGB32);
    composed.fill(Qt::black);
    QPainter painter(&composed);
    painter.drawPixmap(0, 0, piece);
    painter.drawImage(0, 0, frame.image);
    painter.end();
    composed_.push_back(std::move(composed));
  }
  update();
}

void MenuAnimation::ShowFrame(int frame) {
  if (frame < 0 || frame >= int(composed_.size()) || frame == frame_) return;
  const QRect changed = ChangedArea(composed_[size_t(frame_)], composed_[size_t(frame)]);
  frame_ = frame;
  if (!changed.isEmpty()) update(changed);
}

void MenuAnimation::ShowNextFrame() {
  if (!composed_.empty()) ShowFrame((frame_ + 1) % int(composed_.size()));
}

int MenuAnimation::FrameDelayMs() const {
  return frame_ < int(frames_.size()) ? frames_[size_t(frame_)].delayMs : 0;
}

void MenuAnimation::paintEvent(QPaintEvent* event) {
  if (composed_.empty()) return;
  QPainter painter(this);
  painter.drawImage(event->rect(), composed_[size_t(frame_)], event->rect());
}

}  // namespace brisknot::main_window
