#pragma once

#include "artwork/calendar/calendar_picture_sizes.h"
#include "artwork/pictures/art_output.h"

namespace brisknot::art {

// The calendar library: the blank page, the twelve signs, the twelve animals
// of the Eastern years and one picture per holiday picture name.
inline constexpr std::string_view kCalendarLibrary = "QelCalendar01";

// False when a picture name has no drawing or a picture could not be made.
bool MakeCalendarPictures(ArtOutput& out);

}  // namespace brisknot::art
