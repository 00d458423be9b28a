#pragma once

// Where the button finds its pictures. The program's resources supply them by
// name ("R29_L", "Q44_2", ...); until a source is installed the button draws
// with our own generated art.

#include <memory>

#include "ui/button/button_picture_source.h"

namespace brisknot::button {

// The source every button paints from; the drawn art unless one was installed.
const ButtonPictureSource& CurrentButtonPictureSource();

// Installs the program's resources as the source; nullptr returns to the drawn art.
void SetButtonPictureSource(std::shared_ptr<const ButtonPictureSource> source);

}  // namespace brisknot::button
