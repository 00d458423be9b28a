#include "resources/generators/cards/resource_names.h"

#include <cstdio>

namespace brisknot::cards_art {

RankGroup GroupOfRank(int rankIndex) {
  if (rankIndex < 9) return RankGroup::Pips;
  return rankIndex == 12 ? RankGroup::Ace : RankGroup::Courts;
}

std::string FaceName(int suitIndex, int rankIndex, std::string_view styleCode, std::string_view suffix) {
  std::string name(kSuitCodes.at(suitIndex));
  name += kRankCodes.at(rankIndex);
  name += styleCode;
  name += suffix;
  return name;
}

int BackCount(int backSet) { return backSet >= 8 && backSet <= 11 ? 10 : 7; }

std::string BackName(int backSet, int pictureIndex, std::string_view suffix) {
  std::string name(kBackPictures.at(pictureIndex));
  name += kBackSetCodes.at(backSet);
  name += suffix;
  return name;
}

bool IsBuiltInBackground(int style, int colour) { return style == kBuiltInBackgroundStyle && colour == 0; }

std::string BackgroundName(int style, int colour, bool large) {
  std::string name = "Fon";
  if (IsBuiltInBackground(style, colour)) {
    name += "G";
  } else {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", style);
    name += digits;
    name += kBackgroundColourCodes.at(colour);
  }
  if (large) name += "B";
  return name;
}

}  // namespace brisknot::cards_art
