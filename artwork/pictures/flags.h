#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// Paints a national flag by its ISO 3166 code over `rect` (3:2 or close);
// false for a country this set does not draw.
bool PaintNationalFlag(QPainter& painter, const QString& countryCode, const QRectF& rect);

// The large flag of every language, 100 x 68: the national flag as cloth with
// soft folds of light. False when a flag cannot be drawn.
bool MakeLanguageFlags(ArtOutput& out);

}  // namespace brisknot::art
