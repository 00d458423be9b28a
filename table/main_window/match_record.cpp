#include "table/main_window/match_record.h"

#include "dialogs/rating/club_rating.h"

namespace brisknot::main_window {

club::MemberRecord RecordAfterMatch(const std::optional<club::MemberRecord>& before, const FinishedMatch& match) {
  club::MemberRecord record = before.value_or(club::MemberRecord{});
  record.name = match.name;
  record.password = match.password;
  const int gamesBefore = record.matchCount;
  record.matchCount = gamesBefore + 1;
  record.cycleScore += match.difference;
  record.rating = dialogs::NextClubRating(gamesBefore, record.rating, match.difference, record.matchCount);
  return record;
}

bool CompletesCycle(const club::MemberRecord& record) {
  return record.matchCount > 0 && record.matchCount % kClubCycleMatches == 0;
}

club::InsertOutcome ReplaceClubRecord(const std::filesystem::path& clubFile, int slot,
                                      const club::MemberRecord& record, club::CycleState cycle,
                                      club::ClubAccess access) {
  const club::ClubUpdate removed = club::RemoveMember(clubFile, slot, access);
  if (removed != club::ClubUpdate::kWritten && removed != club::ClubUpdate::kUnchanged) {
    return club::InsertOutcome{removed, false, std::nullopt};
  }
  return club::InsertMember(record, clubFile, cycle, access);
}

std::optional<int> SlotHolding(const std::filesystem::path& clubFile, const club::MemberRecord& record) {
  const auto lines = club::ReadClubLines(clubFile);
  if (!lines) return std::nullopt;
  const std::string wanted = club::FormatMemberLine(record);
  for (int slot = 1; slot <= club::kMemberSlots; ++slot) {
    if (lines->members[slot - 1] == wanted) return slot;
  }
  return std::nullopt;
}

}  // namespace brisknot::main_window
