/*
 * Builds table background picture names; the built-in green felt takes a short fixed name instead
 * of the style and colour codes.
 */
#include "resources/names/background_names.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace brisknot::resources {
namespace {

constexpr std::array<std::string_view, kLastBackgroundColour + 1> kColourCodes{"Gr", "Re", "Or", "Ye",
                                                                               "B1", "B2", "Fi"};

}  // namespace

bool IsBuiltInBackground(int style, int colour) {
  return style == kBuiltInBackgroundStyle && colour == kBuiltInBackgroundColour;
}

std::string BackgroundName(int style, int colour, bool large) {
  std::string name = "Fon";
  if (IsBuiltInBackground(style, colour)) {
    name += "G";
  } else {
    char digits[4];
    // %02d pads style 7 to 07; the four-byte buffer holds up to three digits plus the terminator.
    std::snprintf(digits, sizeof digits, "%02d", style);
    name += digits;
    // at() throws std::out_of_range for a colour outside 0 to 6; the style is not range-checked.
    name += kColourCodes.at(colour);
  }
  if (large) name += "B";
  return name;
}

}  // namespace brisknot::resources
