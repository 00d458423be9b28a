#pragma once

#include <QImage>
#include <QSize>

#include "online/countries/country_table.h"

namespace brisknot::online {

// The country's flag, drawn here at any size: the national colours for the
// countries the pattern table knows, otherwise a pennant in the continent's
// colour with the first letters of the name.
QImage CountryFlag(CountryCode code, QSize size = QSize(20, 14));

}  // namespace brisknot::online
