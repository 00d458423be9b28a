#pragma once

// Pictures that act as buttons (the menu's icons) read to a screen reader as
// buttons named by their hint. Push buttons, labels and the other stock
// widgets already speak through Qt's own interfaces.

#include <QLabel>

namespace brisknot::accessibility {

// Adds the interfaces below to Qt's accessibility; safe to call more than once.
void InstallPictureButtons();

// The picture reads as a button; its name is its accessible name or else its
// hint, so a change of language renames it. A press is a left click's release.
void MakePictureButton(QLabel& picture);

}  // namespace brisknot::accessibility
