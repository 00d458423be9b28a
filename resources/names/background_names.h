#pragma once

#include <string>

#include "resources/names/library_names.h"

namespace brisknot::resources {

// Table backgrounds: ten designs in seven colours, each in the window's own
// size (size 1) and a large one the other sizes stretch.
inline constexpr int kLastBackgroundStyle = 10;
inline constexpr int kLastBackgroundColour = 6;
inline constexpr AddOnLibrary kBackgroundLibrary = AddOnLibrary::kBackG03;
// The green felt of design 2 is built in; every missing library falls back to it.
inline constexpr int kBuiltInBackgroundStyle = 2;
inline constexpr int kBuiltInBackgroundColour = 0;

bool IsBuiltInBackground(int style, int colour);

// "Fon" + two-digit style + colour code + "B" for the large picture; the
// built-in one is "FonG" + suffix.
std::string BackgroundName(int style, int colour, bool large);

}  // namespace brisknot::resources
