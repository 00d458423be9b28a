#pragma once

#include <QImage>
#include <QSize>

// The outline every card picture shares: a rounded rectangle over the whole
// picture, transparent outside, so the table shows in the corners.
namespace brisknot::cards_art {

double CardCornerRadius(QSize size);
QImage BlankCard(QSize size);               // transparent, ready to paint on
void CutRoundedCorners(QImage& image);      // clears everything outside the outline

}  // namespace brisknot::cards_art
