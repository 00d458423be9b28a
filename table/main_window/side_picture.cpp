#include "table/main_window/side_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include "table/main_window/builtin_pictures.h"

namespace brisknot::main_window {
namespace {
constexpr QSize kLampSize{20, 30};
}

SidePicture::SidePicture(const QImage& picture, const std::array<LampRow, kLampPhases>& pattern, QWidget* parent)
    : QWidget(parent),
      picture_(picture),
      composed_(QPixmap::fromImage(picture)),
      lamps_(QPixmap::fromImage(BuiltInPicture("ImageList2"))),
      pattern_(pattern) {
  setFixedSize(picture_.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SidePicture::SetBackground(const QPixmap& piece) {
  composed_ = piece;
  QPainter painter(&composed_);
  painter.drawImage(0, 0, picture_);
  update();
}

QRect SidePicture::LampArea(int lamp) {
  return QRect(QPoint(kLampOffsets[lamp].x, kLampOffsets[lamp].y), kLampSize);
}

void SidePicture::ShowPhase(int phase) {
  const int shown = phase_;
  phase_ = phase % kLampPhases;
  // A lamp that keeps its picture is left alone. The changed ones go out as
  // one rectangle: a step costs the window system one small picture, not one
  // per band of lamps.
  QRect changed;
  for (int i = 0; i < kLampsPerSide; ++i) {
    if (pattern_[phase_][i] != pattern_[shown][i]) changed |= LampArea(i);
  }
  if (!changed.isEmpty()) update(changed);
}

void SidePicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawPixmap(event->rect(), composed_, event->rect());
  for (int i = 0; i < kLampsPerSide; ++i) {
    if (!event->region().intersects(LampArea(i))) continue;
    const QRect source(QPoint(pattern_[phase_][i] * kLampSize.width(), 0), kLampSize);
    painter.drawPixmap(LampArea(i).topLeft(), lamps_, source);
  }
}

}  // namespace brisknot::main_window
