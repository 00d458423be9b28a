#pragma once

#include <array>
#include <string>
#include <string_view>

// The names under which the program looks up card faces, card backs and table
// backgrounds. The runtime compares them case-insensitively, but we write them
// exactly as the loader spells them.
namespace brisknot::cards_art {

enum class RankGroup { Pips, Courts, Ace };

// Suits in the order the faces are loaded: hearts, diamonds, clubs, spades.
inline constexpr std::array<std::string_view, 4> kSuitCodes = {"Ch", "Bu", "Kr", "Pi"};
// Ranks in load order: 2..10, jack, queen, king, ace.
inline constexpr std::array<std::string_view, 13> kRankCodes = {
    "02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};

RankGroup GroupOfRank(int rankIndex);  // rankIndex into kRankCodes

// Size suffixes of pictures: none for the small set, "B" for the big set and
// wide backs, "U" for narrow backs.
inline constexpr std::string_view kSmall = "";
inline constexpr std::string_view kWide = "B";
inline constexpr std::string_view kNarrow = "U";

// suit + rank + style code + size suffix, e.g. "Ch2JHeaB"; deck 0 has no code.
std::string FaceName(int suitIndex, int rankIndex, std::string_view styleCode, std::string_view suffix);

inline constexpr std::array<std::string_view, 10> kBackPictures = {
    "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};
// Back set codes by set number; set 0 (built in) has none.
inline constexpr std::array<std::string_view, 13> kBackSetCodes = {
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

int BackCount(int backSet);  // ten for the random sets 8 to 11, seven otherwise
std::string BackName(int backSet, int pictureIndex, std::string_view suffix);

inline constexpr int kBackgroundStyles = 10;
inline constexpr std::array<std::string_view, 7> kBackgroundColourCodes = {"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
// The felt in green is the built-in background.
inline constexpr int kBuiltInBackgroundStyle = 2;
bool IsBuiltInBackground(int style, int colour);
// "Fon" + two-digit style + colour code + suffix; "FonG" + suffix for the built-in one.
std::string BackgroundName(int style, int colour, bool large);

// Containers: the built-in set and the add-on libraries (file names without ".dll").
inline constexpr std::string_view kBuiltIn = "builtin";
inline constexpr std::string_view kCardsA = "QelCards06A";
inline constexpr std::string_view kCardsB = "QelCards06B";
inline constexpr std::string_view kCardsC = "QelCards06C";
inline constexpr std::string_view kBackgrounds = "QelBackG03";

}  // namespace brisknot::cards_art
