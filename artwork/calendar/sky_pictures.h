#pragma once

#include <QImage>

namespace brisknot::art {

// The blank page of the tear-off calendar, 60 x 100: paper under a red binding.
QImage BlankCalendarPage();
// The sign of the zodiac, 1 Aries .. 12 Pisces, as a small medallion (26 x 30).
QImage ZodiacSignPicture(int sign);
// The animal of an Eastern year, 0 rat .. 11 pig, as a lantern medallion (54 x 70).
QImage EasternAnimalPicture(int animal);

}  // namespace brisknot::art
