/*
 * Builds card back picture names from a picture code chosen by back number, a set code and a size
 * suffix.
 */
#include "resources/names/back_names.h"

#include <array>
#include <string_view>

namespace brisknot::resources {
namespace {

constexpr std::array<std::string_view, 10> kBackPictures{"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
                                                         "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
constexpr std::array<std::string_view, kLastBackSet + 1> kBackSetCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

}  // namespace

int BackCount(int backSet) { return backSet >= 8 && backSet <= 11 ? 10 : 7; }

std::string BackName(int backSet, int back, PictureSize size) {
  // Both tables are read with at(), so a back outside 1 to 10 or a set outside 0 to 12 throws
  // std::out_of_range. For example, set 9, back 10, narrow gives Ob10XX + Flo + U.
  std::string name(kBackPictures.at(back - 1));
  name += kBackSetCodes.at(backSet);
  name += SizeSuffix(size);
  return name;
}

}  // namespace brisknot::resources
