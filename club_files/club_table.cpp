/*
 * Edits the two ranked tables of a club file in memory. The member table and the top ten are both
 * fixed-size arrays kept in descending order. Insertion finds the first entry the new one does not
 * lose to, shifts the rest down and drops the last; removal shifts up and leaves a free line at
 * the end. Nothing here touches the disk or the checksums.
 */
#include "club_files/club_table.h"

#include "club_files/fixed_fields.h"
#include "club_files/member_line.h"

#include <algorithm>
#include <iterator>

namespace brisknot::club_files {
namespace {

// An unreadable score counts as 0, as an unreadable rating does.
int TopTenScore(std::string_view entry) {
  return ReadPaddedInteger(Columns(entry, 21, 26)).value_or(0);
}

// Shifts the entries from `at` down by one, drops the last and puts `line` at `at`.
template <typename Lines>
void InsertAt(Lines& table, typename Lines::iterator at, std::string line) {
  // The element at end() - 1 is overwritten, so the table keeps its size; when `at` is the last
  // element, only that element is replaced.
  std::move_backward(at, std::prev(table.end()), table.end());
  *at = std::move(line);
}

}  // namespace

bool RemoveMemberLine(ClubLines& lines, int slot) {
  if (slot < 1 || slot > kMemberSlots) return false;
  const auto removed = lines.members.begin() + (slot - 1);
  // For example, removing slot 2 moves slots 3 to 5 into 2 to 4, and slot 5 then becomes the empty
  // line.
  std::move(std::next(removed), lines.members.end(), removed);
  lines.members.back() = kEmptyMemberLine;
  return true;
}

int EnterTopTen(ClubLines& lines, std::string_view memberLine) {
  const int score = ReadPaddedInteger(CycleScoreField(memberLine)).value_or(0);
  // With scores 412, 365, 318 … 20, a new score of 365 takes place 2, the old 365 moves to place 3
  // and the 20 drops out.
  const auto place = std::find_if(lines.topTen.begin(), lines.topTen.end(),
                                  [score](const std::string& entry) { return TopTenScore(entry) <= score; });
  if (place == lines.topTen.end()) return 0;
  // The name in columns 1 to 20 plus the six-column score make the 26-character entry line.
  InsertAt(lines.topTen, place, std::string(Columns(memberLine, 1, 20)) + std::string(CycleScoreField(memberLine)));
  return static_cast<int>(place - lines.topTen.begin()) + 1;
}

bool InsertMemberLine(ClubLines& lines, std::string_view memberLine) {
  const double rating = LineRating(memberLine);
  const auto slot = std::find_if(lines.members.begin(), lines.members.end(), [rating](const std::string& member) {
    // A free line reads as rating 0, so without the free-slot test a member rated -5 could never
    // fill a free slot.
    return IsFreeSlot(member) || LineRating(member) <= rating;
  });
  if (slot == lines.members.end()) return false;
  InsertAt(lines.members, slot, std::string(memberLine));
  return true;
}

}  // namespace brisknot::club_files
