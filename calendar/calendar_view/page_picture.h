#pragma once

#include <QFont>
#include <QImage>

#include "calendar/calendar_pages.h"
#include "calendar/calendar_view/calendar_library.h"

namespace brisknot::calendar_view {

// The date page: the blank page, the day number (red on Sundays), the month
// below it and the sign of the zodiac. `font` gives the family; the day is
// drawn at 12 points and the month at 8, 7 for a long month name. Pages are
// made at `deviceRatio` device pixels per logical pixel, so a dense screen
// shows their texts at its own resolution.
QImage DrawDatePage(const calendar::DayPages& day, const CalendarPictures& pictures, const QFont& font,
                    double deviceRatio = 1.0);
// Any other page: the blank page with the page's picture over it.
QImage DrawPicturePage(const calendar::CalendarPage& page, const CalendarPictures& pictures,
                       double deviceRatio = 1.0);

}  // namespace brisknot::calendar_view
