#include "table/game_table/card_flight.h"

#include <QPaintEvent>
#include <QPainter>
#include <QThread>

namespace brisknot::table {
namespace {

// A logical area of a grabbed picture in its own device pixels.
QRectF Pixels(const QRect& area, const QImage& picture) {
  const double ratio = picture.devicePixelRatio();
  return {area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio};
}

// The host as it is drawn now, straight into the format the flight paints
// with: one window-sized picture, no pixmap and no converted copy.
QImage Snapshot(QWidget& host) {
  const double ratio = host.devicePixelRatioF();
  QImage picture(host.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  host.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
  return picture;
}

}  // namespace

// Shows the host's snapshot with the flying card over it while a card flies.
// The card is drawn at paint time, so no second window-sized buffer is needed.
class CardFlight::Overlay : public QWidget {
 public:
  Overlay(QWidget& host, const CardFlight& flight) : QWidget(&host), flight_(flight) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QImage& snapshot = flight_.snapshot_;
    painter.drawImage(QRectF(event->rect()), snapshot, Pixels(event->rect(), snapshot));
    if (flight_.sprite_shown_) painter.drawImage(flight_.sprite_.place.topLeft(), flight_.sprite_.picture);
  }

 private:
  const CardFlight& flight_;
};

CardFlight::CardFlight(QWidget& host) : host_(host), overlay_(new Overlay(host, *this)) {}

void CardFlight::FlyCard(QPoint from, QPoint to, const QImage& sprite, int speed, bool erase_at_end) {
  if (from == to || sprite.isNull()) return;
  snapshot_ = Snapshot(host_);
  sprite_ = TSprite{sprite, QRect(from, sprite.deviceIndependentSize().toSize())};
  sprite_shown_ = true;
  overlay_->setGeometry(host_.rect());
  overlay_->raise();
  overlay_->show();
  running_ = true;
  Show(host_.rect());

  FlightPath path(from, to);
  for (int step = 1; !path.Arrived(); ++step) {
    const QPoint at = path.Step();
    if (step == 1 && FlightPacer::SkipsFirstStep(speed) && !path.Arrived()) continue;
    MoveSprite(at);
    if (const int pause = pacer_.PauseMsAfterStep(speed); pause > 0) QThread::msleep(pause);
  }
  if (erase_at_end) EraseSprite();
  overlay_->hide();
  snapshot_ = QImage();
  running_ = false;
}

void CardFlight::MoveSprite(QPoint at) {
  const QRect old_place = sprite_.place;
  sprite_.place.moveTopLeft(at);
  // Both places at once: the card never lags a step behind on screen.
  Show(old_place.united(sprite_.place).adjusted(-2, -2, 2, 2));
}

void CardFlight::EraseSprite() {
  sprite_shown_ = false;
  Show(sprite_.place.adjusted(-2, -2, 2, 2));
}

void CardFlight::Show(const QRect& area) { overlay_->repaint(area.intersected(host_.rect())); }

}  // namespace brisknot::table
