#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

namespace brisknot::calendar_view {

// The pictures of one day's pages, copied out of the calendar library, which
// is open only while they are read. A picture the library lacks is a null
// image: its page stays blank.
using CalendarPictures = QHash<QString, QImage>;

// Nothing when the library cannot be found or read.
std::optional<CalendarPictures> LoadCalendarPictures(const std::vector<std::string>& names,
                                                     const std::vector<std::filesystem::path>& libraryFolders);

}  // namespace brisknot::calendar_view
