#pragma once

#include <string>
#include <string_view>

// The names of card pictures and spoken card names, as the art build writes
// them into the containers and the loader asks for them. Suits are counted
// hearts, diamonds, clubs, spades; ranks from the two (0) to the ace (12).
namespace brisknot::resources {

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;

// Decks may draw the three groups of ranks from different picture sets.
enum class RankGroup { kPips, kCourts, kAce };
inline constexpr RankGroup kRankGroups[] = {RankGroup::kPips, RankGroup::kCourts, RankGroup::kAce};
RankGroup GroupOfRank(int rank);

// Which picture of a card: the small set's, or the large set's wide or narrow
// one (only backs come narrow).
enum class PictureSize { kSmall, kWide, kNarrow };
// "" for the small set, "B" for wide and "U" for narrow pictures.
std::string_view SizeSuffix(PictureSize size);

// "Ch02", "Bu5A": suit and rank, the stem of every card picture and clip.
std::string CardStem(int suit, int rank);

// stem + style code + size suffix, e.g. "Ch2JHeaB"; the built-in deck has no code.
std::string FaceName(int suit, int rank, std::string_view styleCode, PictureSize size);

// stem + "Voice" + the language's voice suffix, e.g. "Pi3QVoiceDeu".
std::string VoiceClipName(int suit, int rank, std::string_view voiceSuffix);

}  // namespace brisknot::resources
