#pragma once

#include <QImage>

namespace brisknot::shell {

// The menu's title pictures are drawn in red; a click on the caption steps
// through seven colour styles made by moving the colour channels around.
inline constexpr int kTitleColourStyles = 7;

QImage RecolourTitle(const QImage& red, int style);

// The style after `style`: 1 to 7, then 1 again.
int NextTitleColourStyle(int style);

}  // namespace brisknot::shell
