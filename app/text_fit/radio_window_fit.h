#pragma once

#include <QTemporaryDir>

#include <memory>

#include "media/radio/radio.h"
#include "media/radio_window/radio_window.h"

namespace brisknot::text_fit {

// A silent radio over a small station list of the club's kind, made before
// the window that shows it.
struct FitRadio {
  FitRadio();
  QTemporaryDir folder;
  std::unique_ptr<radio::Radio> radio;
};

// The radio's window as the text check opens it: built from the design host
// alone, like the other designed dialogs.
class RadioWindowForFit : private FitRadio, public radio::TFormRadio {
 public:
  explicit RadioWindowForFit(const ui::DesignHost& host) : FitRadio(), TFormRadio(*radio, host) {}
};

}  // namespace brisknot::text_fit
