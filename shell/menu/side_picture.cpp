#include "shell/menu/side_picture.h"

#include <QPaintEvent>
#include <QPainter>

#include "shell/menu/builtin_pictures.h"

namespace brisknot::shell {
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
  ComposeLamps();
}

void SidePicture::SetBackground(const QPixmap& piece) {
  composed_ = piece;
  QPainter painter(&composed_);
  painter.drawImage(0, 0, picture_);
  painter.end();
  ComposeLamps();
  update();
}

void SidePicture::ComposeLamps() {
  const QRect band = LampBand();
  for (int phase = 0; phase < kLampPhases; ++phase) {
    bands_[phase] = composed_.copy(band);
    QPainter painter(&bands_[phase]);
    for (int lamp = 0; lamp < kLampsPerSide; ++lamp) {
      const QPoint place = LampArea(lamp).topLeft() - band.topLeft();
      painter.drawPixmap(place, lamps_, QRect(QPoint(pattern_[phase][lamp] * kLampSize.width(), 0), kLampSize));
    }
  }
}

QRect SidePicture::LampArea(int lamp) {
  return QRect(QPoint(kLampOffsets[lamp].x, kLampOffsets[lamp].y), kLampSize);
}

QRect SidePicture::LampBand() {
  QRect band;
  for (int lamp = 0; lamp < kLampsPerSide; ++lamp) band |= LampArea(lamp);
  return band;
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
  // Painted at once: a posted repaint would cost the main loop a second
  // pass on every step.
  if (!changed.isEmpty()) repaint(changed);
}

void SidePicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect band = LampBand();
  // A lamp step asks for a piece of the strip alone: one picture to draw.
  if (!band.contains(event->rect())) painter.drawPixmap(event->rect(), composed_, event->rect());
  painter.drawPixmap(band.topLeft(), bands_[phase_]);
}

}  // namespace brisknot::shell
