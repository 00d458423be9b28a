#pragma once

#include <QLabel>

#include "settings/inifile/settings.h"

namespace brisknot::shell {

// A notice in the middle of a window while the program works with the window
// held (a match being recorded, a GIF being written): the picture "AdvBar3"
// stretched to its size, the text centred in red in the decorative font. It
// is drawn at once and goes with the object.
class WaitBanner : public QLabel {
 public:
  struct Look {
    QSize size;
    int fontHeight = 0;  // pixels, before the font's scale
    int textCentreY = 0;  // the text's middle, from the banner's top
  };

  WaitBanner(QWidget& window, const QString& text, const Look& look, const settings::FontSetting& decorative);
};

// The end of a match: "Please, wait..." at 350 x 80, in the window's middle.
inline constexpr WaitBanner::Look kMatchEndBanner{{350, 80}, 32, 22 + 16};
// A deal's GIF being written: 175 x 40, at the serif scale of 20.
inline constexpr WaitBanner::Look kGifBanner{{175, 40}, 20, 20};

}  // namespace brisknot::shell
