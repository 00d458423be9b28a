#pragma once

#include <QFont>
#include <QImage>

#include "calendar/calendar_pages.h"
#include "calendar/calendar_view/calendar_library.h"

namespace brisknot::calendar_view {

// The date page: the blank page, the day number (red on Sundays), the month
// below it and the sign of the zodiac. `font` gives the family; the day is
// drawn at 12 points and the month at 8, 7 for a long month name.
QImage DrawDatePage(const calendar::DayPages& day, const CalendarPictures& pictures, const QFont& font);
// Any other page: the blank page with the page's picture over it.
QImage DrawPicturePage(const calendar::CalendarPage& page, const CalendarPictures& pictures);

}  // namespace brisknot::calendar_view
