#pragma once

#include "club_files/club_lines.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

// The texts of the menu screen's member buttons and top-three panels.
namespace brisknot::club_files {

enum class MemberListView {
  kCycle = 1,   // name, position in the current cycle, cycle score
  kTotals = 2,  // name, match count, rating
};

// The fields of one button, already in their widths; the online account's
// button fills the same fields from the account record.
struct MemberRow {
  std::string name;           // 20
  std::string cyclePosition;  // 3: match count mod 20, or "###"
  std::string matchCount;     // 7
  std::string cycleScore;     // 6
  std::string rating;         // 6: two decimals, or "######"
};

// The menu's test for an occupied button: character 33 is not "#".
bool HoldsMember(std::string_view memberLine);

MemberRow MemberRowOf(std::string_view memberLine);
std::string MemberRowText(const MemberRow& row, MemberListView view);

std::array<std::string, kMemberSlots> MemberButtonTexts(const ClubLines& lines, MemberListView view);

// The first three top-ten entries: name, two blanks, score.
std::array<std::string, 3> TopThreeTexts(const ClubLines& lines);

// Pixel widths of the menu's fixed-pitch font ("Fixedsys", height 11).
inline constexpr int kMemberButtonTextWidth = 361;
inline constexpr int kTopThreeTextWidth = 251;

using TextWidth = std::function<int(std::string_view)>;

// Shortens `text` until it measures below `limit`: characters go one by one
// from position 20 back to position 5 (the tail of the name). When anything
// but blanks and "#" went, "..." marks the cut.
std::string FitToWidth(std::string text, int limit, const TextWidth& width);

}  // namespace brisknot::club_files
