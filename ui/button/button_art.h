#pragma once

// Our own artwork for the button pictures: glossy red caps and middles at the
// three picture heights, classic and new look. The classic caps continue the
// line tables row for row, so caps and line-drawn middles meet without a seam;
// the new look sets a red jewel (the only part the purple and the lightening
// touch) in a neutral silver rim.

#include <QHash>

#include "ui/button/button_picture_source.h"

namespace brisknot::button {

// One picture, straight alpha, at the set's picture height.
QImage DrawButtonPicture(ButtonLook look, THeightSB set, ButtonPiece piece);

// Every picture drawn once, served by name.
class DrawnButtonPictures final : public ButtonPictureSource {
 public:
  DrawnButtonPictures();
  QImage Picture(const QString& name) const override;

 private:
  QHash<QString, QImage> pictures_;  // keyed by the upper-case name
};

}  // namespace brisknot::button
