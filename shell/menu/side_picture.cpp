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
  for (int lamp = 0; lamp < kLampsPerSide; ++lamp) {
    for (int shown = 0; shown < kLampPictures; ++shown) {
      QPixmap& lit = lit_[lamp][shown];
      lit = composed_.copy(LampArea(lamp));
      QPainter painter(&lit);
      painter.drawPixmap(0, 0, lamps_, shown * kLampSize.width(), 0, kLampSize.width(), kLampSize.height());
    }
  }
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
  QRegion rest = event->region();
  for (int i = 0; i < kLampsPerSide; ++i) {
    if (!rest.intersects(LampArea(i))) continue;
    painter.drawPixmap(LampArea(i).topLeft(), lit_[i][pattern_[phase_][i]]);
    rest -= LampArea(i);
  }
  for (const QRect& area : rest) painter.drawPixmap(area, composed_, area);
}

}  // namespace brisknot::shell
