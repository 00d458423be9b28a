#pragma once

#include <QImage>
#include <QWidget>

#include <array>

#include "shell/menu/menu_lamps.h"

namespace brisknot::shell {

// A decorative side picture of the menu with its three lamps. A lamp step
// repaints only the lamps whose picture changes, from a piece of the picture
// that already wears all three lamps of the phase.
class SidePicture : public QWidget {
 public:
  SidePicture(const QImage& picture, const std::array<LampRow, kLampPhases>& pattern, QWidget* parent);

  // Lays the picture over the piece of the window's background it covers, so
  // that a lamp step repaints only the lamps, never the window behind them.
  void SetBackground(const QPixmap& piece);
  void ShowPhase(int phase);
  // Where a lamp (0 to 2) sits on the picture.
  static QRect LampArea(int lamp);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The strip of the picture that holds the three lamps.
  static QRect LampBand();
  // The lamp strip of the composed picture as every phase lights it.
  void ComposeLamps();

  QImage picture_;
  QPixmap composed_;
  QPixmap lamps_;
  std::array<QPixmap, kLampPhases> bands_;
  const std::array<LampRow, kLampPhases>& pattern_;
  int phase_ = 0;
};

}  // namespace brisknot::shell
