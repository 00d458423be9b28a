#include "calendar/calendar_view/clock_face.h"

#include <QPaintEvent>
#include <QPainter>

#include "resources/runtime/builtin_set.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::calendar_view {
namespace {

constexpr int kDigitTop = 15;
constexpr std::array<int, 4> kDigitLefts{14, 34, 61, 81};
constexpr QPoint kColonAt{55, 24};
constexpr int kColonFromMs = 501;

QImage BuiltIn(const QString& name) { return resources::DecodePicture(resources::BuiltInSet(), name); }

}  // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent) {
  setFixedSize(kSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClockFace::showEvent(QShowEvent*) {
  if (face_.isNull()) face_ = BuiltIn("GClockBG");
}

void ClockFace::SetBackground(const QPixmap& piece) {
  background_ = piece;
  update();
}

void ClockFace::PaintFace(QPainter& painter) const {
  painter.drawPixmap(0, 0, background_);
  painter.drawImage(0, 0, face_);
}

void ClockFace::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintFace(painter);
}

DigitalClock::DigitalClock(QWidget* parent) : ClockFace(parent) {}

void DigitalClock::showEvent(QShowEvent* event) {
  ClockFace::showEvent(event);
  if (!colonPicture_.isNull()) return;
  colonPicture_ = BuiltIn("GBClockP");
  for (int digit = 0; digit < 10; ++digit) digitPictures_[digit] = BuiltIn(QString("GBClock%1").arg(digit));
}

QRect DigitalClock::ColonArea() { return QRect(kColonAt, QSize(8, 20)); }

void DigitalClock::ShowTime(const QTime& time) {
  // The hour's tens stay empty before ten o'clock.
  const std::array<int, 4> digits{time.hour() / 10 == 0 ? -1 : time.hour() / 10, time.hour() % 10,
                                  time.minute() / 10, time.minute() % 10};
  const bool colon = time.msec() >= kColonFromMs;
  if (digits != digits_) {
    digits_ = digits;
    colon_ = colon;
    update();
  } else if (colon != colon_) {
    colon_ = colon;
    update(ColonArea());
  }
}

void DigitalClock::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRegion(event->region());
  PaintFace(painter);
  for (std::size_t place = 0; place < kDigitLefts.size(); ++place) {
    if (digits_[place] >= 0) painter.drawImage(kDigitLefts[place], kDigitTop, digitPictures_[digits_[place]]);
  }
  if (colon_) painter.drawImage(kColonAt, colonPicture_);
}

}  // namespace brisknot::calendar_view
