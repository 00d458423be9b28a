#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "table/game_table/flight_path.h"

namespace brisknot::table {

// The flying card: its picture with transparent corners and where it is now.
struct TSprite {
  QImage picture;
  QRect place;  // current rectangle in the host's coordinates
};

// Card flights over the host widget: a snapshot of the host (never the
// screen) and an overlay that shows it with the sprite drawn over it. A flight is drawn synchronously: no event is processed until it
// ends, so no timer tick or click can start another move in the middle.
class CardFlight {
 public:
  explicit CardFlight(QWidget& host);

  // Flies `sprite` from the top-left `from` to `to` (they must differ) at
  // speed 1 (slowest) to 6. With erase_at_end the sprite vanishes on landing;
  // otherwise the caller's next redraw covers it.
  void FlyCard(QPoint from, QPoint to, const QImage& sprite, int speed, bool erase_at_end);
  bool Running() const { return running_; }

 private:
  class Overlay;
  void MoveSprite(QPoint at);
  void EraseSprite();
  void Show(const QRect& area);

  QWidget& host_;
  Overlay* overlay_;
  QImage snapshot_;
  TSprite sprite_;
  bool sprite_shown_ = false;
  FlightPacer pacer_;
  bool running_ = false;
};

}  // namespace brisknot::table
