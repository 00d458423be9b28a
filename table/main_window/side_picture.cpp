#include "table/main_window/side_picture.h"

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

void SidePicture::ShowPhase(int phase) {
  phase_ = phase % kLampPhases;
  // One rectangle round all three lamps: one small copy to the screen per step.
  QRect lamps;
  for (const LampOffset& lamp : kLampOffsets) lamps |= QRect(QPoint(lamp.x, lamp.y), kLampSize);
  update(lamps);
}

void SidePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, composed_);
  for (int i = 0; i < kLampsPerSide; ++i) {
    const QRect source(QPoint(pattern_[phase_][i] * kLampSize.width(), 0), kLampSize);
    painter.drawPixmap(QPoint(kLampOffsets[i].x, kLampOffsets[i].y), lamps_, source);
  }
}

}  // namespace brisknot::main_window
