#pragma once

// Where the button finds its pictures. The program's resources supply them by
// name ("R29_L", "Q44_2", ...); until a source is installed the button draws
// with our own generated art.

#include <QImage>
#include <QString>

#include <memory>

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

// The source every button paints from; the drawn art unless one was installed.
const ButtonPictureSource& CurrentButtonPictureSource();

// Installs the program's resources as the source; nullptr returns to the drawn art.
void SetButtonPictureSource(std::shared_ptr<const ButtonPictureSource> source);

}  // namespace brisknot::button
