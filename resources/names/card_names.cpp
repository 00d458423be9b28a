/*
 * Maps suit and rank numbers to the short codes that make up card picture and voice clip names,
 * and sorts ranks into pips, courts and ace.
 */
#include "resources/names/card_names.h"

#include <array>

namespace brisknot::resources {
namespace {

constexpr std::array<std::string_view, kSuitCount> kSuitCodes{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, kRankCount> kRankCodes{"02", "03", "04", "05", "06", "07", "08",
                                                              "09", "10", "2J", "3Q", "4K", "5A"};
constexpr int kJack = 9;
constexpr int kAce = 12;

}  // namespace

RankGroup GroupOfRank(int rank) {
  // Ranks 0 to 8 are the two to the ten, 9 to 11 are the courts and 12 is the ace.
  if (rank < kJack) return RankGroup::kPips;
  return rank == kAce ? RankGroup::kAce : RankGroup::kCourts;
}

std::string_view SizeSuffix(PictureSize size) {
  switch (size) {
    case PictureSize::kSmall: return "";
    case PictureSize::kWide: return "B";
    case PictureSize::kNarrow: return "U";
  }
  // Reached only for a value outside the three enumerators.
  return "";
}

std::string CardStem(int suit, int rank) {
  // at() throws std::out_of_range for a suit outside 0 to 3 or a rank outside 0 to 12.
  std::string stem(kSuitCodes.at(suit));
  stem += kRankCodes.at(rank);
  return stem;
}

std::string FaceName(int suit, int rank, std::string_view styleCode, PictureSize size) {
  // For example, suit 0, rank 9, code Hea and wide give Ch + 2J + Hea + B, which is Ch2JHeaB.
  std::string name = CardStem(suit, rank);
  name += styleCode;
  name += SizeSuffix(size);
  return name;
}

std::string VoiceClipName(int suit, int rank, std::string_view voiceSuffix) {
  std::string name = CardStem(suit, rank);
  name += "Voice";
  name += voiceSuffix;
  return name;
}

}  // namespace brisknot::resources
