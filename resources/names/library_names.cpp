/*
 * Maps each add-on library to its file name and derives the stem by cutting the extension off that
 * name, so the stem and the file name always agree.
 */
#include "resources/names/library_names.h"

namespace brisknot::resources {

// Each enumerator has its own case, so only a value outside them reaches the empty view after the
// switch.
std::string_view LibraryFileName(AddOnLibrary library) {
  switch (library) {
    case AddOnLibrary::kCards06A: return "QelCards06A.dll";
    case AddOnLibrary::kCards06B: return "QelCards06B.dll";
    case AddOnLibrary::kCards06C: return "QelCards06C.dll";
    case AddOnLibrary::kBackG03: return "QelBackG03.dll";
    case AddOnLibrary::kCGraph1: return "QelCGraph1.dll";
    case AddOnLibrary::kCVoice3: return "QelCVoice3.dll";
    case AddOnLibrary::kCalendar01: return "QelCalendar01.dll";
    case AddOnLibrary::kRadio02: return "QelRadio02.dll";
  }
  return {};
}

std::string_view LibraryStem(AddOnLibrary library) {
  constexpr std::string_view kExtension = ".dll";
  const std::string_view fileName = LibraryFileName(library);
  // Example: "QelCards06A.dll" has 15 characters; dropping the 4 of ".dll" keeps the first 11,
  // "QelCards06A".
  return fileName.substr(0, fileName.size() - kExtension.size());
}

}  // namespace brisknot::resources
