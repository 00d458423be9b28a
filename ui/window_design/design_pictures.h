#pragma once

#include <QPoint>
#include <QString>

namespace brisknot::ui {

// The window's own pictures in the graphics library, by stem; the language's
// picture suffix is added to the two header pictures.
struct DesignPictures {
  QString titlePicture;   // header style 1, e.g. "Speed"
  QString headerPicture;  // header style 3 and the decorated look, e.g. "GFormSpeed"
  QString background;     // the decorated look's JPEG, e.g. "GFormSpeed"
  QString icon;           // the decorated look's animated icon, e.g. "GIcon48Opt"
  QPoint iconAt{35, 22};  // where the icon stands in the decorated look
};

}  // namespace brisknot::ui
