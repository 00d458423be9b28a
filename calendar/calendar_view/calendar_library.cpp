#include "calendar/calendar_view/calendar_library.h"

#include "resources/runtime/library_search.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::calendar_view {

std::optional<CalendarPictures> LoadCalendarPictures(const std::vector<std::string>& names,
                                                     const std::vector<std::filesystem::path>& libraryFolders) {
  const auto library = resources::OpenLibrary(resources::AddOnLibrary::kCalendar01, libraryFolders);
  if (!library) return std::nullopt;
  CalendarPictures pictures;
  for (const std::string& name : names) {
    const QString key = QString::fromStdString(name);
    pictures.insert(key, resources::DecodePicture(*library, key));
  }
  return pictures;
}

}  // namespace brisknot::calendar_view
