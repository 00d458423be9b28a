#pragma once

#include <QDialog>

#include "ui/window_design/window_design.h"

class QSlider;

namespace brisknot::settings {

// "Choice of speed": the card flight speed, 1 to 6, on a slider. Every move
// of the slider is stored at once; "Ok" or Escape closes.
class TFormSpeed : public QDialog {
 public:
  TFormSpeed(const ui::DesignHost& host, QWidget* parent = nullptr);

  QSlider& slider() const { return *slider_; }

 private:
  void PlaceControls(int top);

  SettingsStore& store_;
  QSlider* slider_;
};

}  // namespace brisknot::settings
