#pragma once

#include <QImage>
#include <QString>

namespace brisknot::art {

// The holiday picture of that name (54 x 70, over a transparent page); a null
// image for a name without a drawing.
QImage HolidayPicture(const QString& name);

}  // namespace brisknot::art
