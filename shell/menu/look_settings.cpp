/*
 * Compares two settings snapshots field by field through tuples of references. One group holds
 * what the window's pictures depend on; LookDiffers adds the menu and table options to it. A font
 * setting is also turned into the table's font role.
 */
#include "shell/menu/look_settings.h"

#include <tuple>

namespace brisknot::shell {
namespace {

auto Pictures(const settings::Settings& s) {
  return std::tie(s.windowSize, s.backgroundDesign, s.backgroundColour, s.mainMenuDesign, s.gameTableDesign,
                  s.cardFaceSet, s.backDesign);
}

// What the menu and the table take from the settings besides the pictures.
auto Screens(const settings::Settings& s) {
  return std::tie(s.networkPlay, s.newStyleButtons, s.animatedPictures, s.titleColour, s.clubTableMode,
                  s.cardFlightSpeed, s.cardFlights, s.ownMouseCursor, s.decorativeFont, s.serifFont,
                  s.firstSpecialFont, s.secondSpecialFont);
}

}  // namespace

// The tuples compare element by element, so a change in any single listed field makes them differ.
bool PicturesDiffer(const settings::Settings& a, const settings::Settings& b) { return Pictures(a) != Pictures(b); }

bool LookDiffers(const settings::Settings& a, const settings::Settings& b) {
  return PicturesDiffer(a, b) || Screens(a) != Screens(b);
}

table::FontRole TableFontRole(const settings::FontSetting& font) {
  // The font name is read through fromStdString, that is, as UTF-8.
  return {QString::fromStdString(font.name), font.scalePercent};
}

}  // namespace brisknot::shell
