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

}  // namespace

// Shows the work buffer over the whole host while a card flies.
class CardFlight::Overlay : public QWidget {
 public:
  Overlay(QWidget& host, const QImage& work) : QWidget(&host), work_(work) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(QRectF(event->rect()), work_, Pixels(event->rect(), work_));
  }

 private:
  const QImage& work_;
};

CardFlight::CardFlight(QWidget& host) : host_(host), overlay_(new Overlay(host, work_)) {}

void CardFlight::FlyCard(QPoint from, QPoint to, const QImage& sprite, int speed, bool erase_at_end) {
  if (from == to || sprite.isNull()) return;
  snapshot_ = host_.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  work_ = snapshot_;
  sprite_ = TSprite{sprite, QRect(from, sprite.deviceIndependentSize().toSize())};
  overlay_->setGeometry(host_.rect());
  overlay_->raise();
  overlay_->show();
  running_ = true;
  MoveSprite(from);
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
  work_ = QImage();
  running_ = false;
}

void CardFlight::MoveSprite(QPoint at) {
  const QRect old_place = sprite_.place;
  sprite_.place.moveTopLeft(at);
  QPainter painter(&work_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRectF(old_place), snapshot_, Pixels(old_place, snapshot_));
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(at, sprite_.picture);
  painter.end();
  // Both places at once: the card never lags a step behind on screen.
  Show(old_place.united(sprite_.place).adjusted(-2, -2, 2, 2));
}

void CardFlight::EraseSprite() {
  QPainter painter(&work_);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRectF(sprite_.place), snapshot_, Pixels(sprite_.place, snapshot_));
  painter.end();
  Show(sprite_.place.adjusted(-2, -2, 2, 2));
}

void CardFlight::Show(const QRect& area) { overlay_->repaint(area.intersected(host_.rect())); }

}  // namespace brisknot::table
