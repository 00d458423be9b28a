#pragma once

// A source of the button's pictures by name, and the names it serves.

#include <QImage>
#include <QString>

#include <cstdint>

#include "ui/button/button_types.h"

namespace brisknot::button {

enum class ButtonPiece : std::uint8_t { LeftCap, RightCap, Middle };

// "R29_L" and the like: R for the classic look, Q for the new, then the
// picture height of the set, then L, R or 2 for left cap, right cap, middle.
QString ButtonPictureName(ButtonLook look, THeightSB set, ButtonPiece piece);

class ButtonPictureSource {
 public:
  virtual ~ButtonPictureSource() = default;
  // The picture stored under the name (any letter case), or a null image.
  virtual QImage Picture(const QString& name) const = 0;
};

}  // namespace brisknot::button
