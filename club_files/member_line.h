#pragma once

#include <optional>
#include <string>
#include <string_view>

// One member record of the club file (59 characters):
//   1-20 name, 21-30 rating text, 31-37 match count, 38 blank,
//   39-44 cycle score, 45-59 encoded password.
namespace brisknot::club_files {

inline constexpr std::string_view kEmptyMemberLine =
    "##################################### #####################";

struct MemberRecord {
  std::string name;      // Windows-1251 bytes, trailing blanks removed
  double rating = 0.0;   // club rating
  int matchCount = 0;    // matches played, all cycles
  int cycleScore = 0;    // sum of match differences in the current cycle
  std::string password;  // plain, at most five bytes
};

// The 59-character line. Values that cannot fit their columns are held at
// the nearest value that fits, so the layout never breaks.
std::string FormatMemberLine(const MemberRecord& record);

// The record of an occupied line; nothing for an empty slot or a line whose
// fields cannot be read.
std::optional<MemberRecord> ParseMemberLine(std::string_view line);

// Insertion's test for a free slot: character 37 is "#".
bool IsFreeSlot(std::string_view line);

// The rating of columns 21 to 30 as insertion compares it; an unreadable
// rating counts as 0.
double LineRating(std::string_view line);

// Columns 39 to 44.
std::string_view CycleScoreField(std::string_view line);
void ResetCycleScore(std::string& line);

}  // namespace brisknot::club_files
