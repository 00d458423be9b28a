#pragma once

#include <string>

#include "resources/names/card_names.h"
#include "resources/names/library_names.h"

namespace brisknot::resources {

// Back sets: 0 built in, 1 to 12 from the second card library, which also
// holds the built-in set's narrow backs.
inline constexpr int kBuiltInBackSet = 0;
inline constexpr int kLastBackSet = 12;
inline constexpr AddOnLibrary kBackLibrary = AddOnLibrary::kCards06B;

int BackCount(int backSet);  // ten for the sets 8 to 11, seven otherwise

// "Ob01Mo" + set code + size suffix, back numbered from 1: "Ob10XXFloU".
std::string BackName(int backSet, int back, PictureSize size);

}  // namespace brisknot::resources
