#pragma once

#include <array>
#include <string_view>

namespace brisknot::resources {

// The add-on libraries: optional containers beside the program that hold the
// further decks, backs, backgrounds, club graphics, voices, calendar and radio
// pictures.
enum class AddOnLibrary {
  kCards06A,    // decks 1 to 31
  kCards06B,    // decks 32 to 39, the back sets, the built-in set's narrow backs
  kCards06C,    // decks 40 to 47
  kBackG03,     // table backgrounds
  kCGraph1,     // online club and dialog graphics, the cards-design background
  kCVoice3,     // spoken card names
  kCalendar01,  // calendar pictures
  kRadio02,     // radio pictures and station logos
};

inline constexpr std::array kAllAddOnLibraries{
    AddOnLibrary::kCards06A, AddOnLibrary::kCards06B, AddOnLibrary::kCards06C, AddOnLibrary::kBackG03,
    AddOnLibrary::kCGraph1,  AddOnLibrary::kCVoice3,  AddOnLibrary::kCalendar01, AddOnLibrary::kRadio02,
};

// The library's file name, "QelCards06A.dll".
std::string_view LibraryFileName(AddOnLibrary library);
// The file name without ".dll": the folder the art build packs the library from.
std::string_view LibraryStem(AddOnLibrary library);

}  // namespace brisknot::resources
