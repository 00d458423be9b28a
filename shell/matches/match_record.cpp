/*
 * Computes a member's record after a match and moves it in the club file: the old slot's line is
 * removed, the new record is inserted, and a slot can be found again by comparing formatted lines.
 */
#include "shell/matches/match_record.h"

#include "club_files/rating/club_rating.h"

namespace brisknot::shell {

club_files::MemberRecord RecordAfterMatch(const std::optional<club_files::MemberRecord>& before, const FinishedMatch& match) {
  club_files::MemberRecord record = before.value_or(club_files::MemberRecord{});
  record.name = match.name;
  record.password = match.password;
  const int gamesBefore = record.matchCount;
  // A new player starts from a default-constructed record; the rating step is given the match
  // count both before and after this match.
  record.matchCount = gamesBefore + 1;
  record.cycleScore += match.difference;
  record.rating = club_files::NextClubRating(gamesBefore, record.rating, match.difference, record.matchCount);
  return record;
}

bool CompletesCycle(const club_files::MemberRecord& record) {
  // With 20 matches to a cycle, counts of 20 and 40 complete one, while 0 does not.
  return record.matchCount > 0 && record.matchCount % kClubCycleMatches == 0;
}

club_files::InsertOutcome ReplaceClubRecord(const std::filesystem::path& clubFile, int slot,
                                      const club_files::MemberRecord& record, club_files::CycleState cycle,
                                      club_files::ClubAccess access) {
  const club_files::ClubUpdate removed = club_files::RemoveMember(clubFile, slot, access);
  // Any removal outcome other than written or unchanged stops here, before any insertion, and
  // carries no top-ten entry.
  if (removed != club_files::ClubUpdate::kWritten && removed != club_files::ClubUpdate::kUnchanged) {
    return club_files::InsertOutcome{removed, false, std::nullopt};
  }
  return club_files::InsertMember(record, clubFile, cycle, access);
}

std::optional<int> SlotHolding(const std::filesystem::path& clubFile, const club_files::MemberRecord& record) {
  const auto lines = club_files::ReadClubLines(clubFile);
  if (!lines) return std::nullopt;
  const std::string wanted = club_files::FormatMemberLine(record);
  for (int slot = 1; slot <= club_files::kMemberSlots; ++slot) {
    // The member lines are indexed from 0, while slots count from 1.
    if (lines->members[slot - 1] == wanted) return slot;
  }
  return std::nullopt;
}

}  // namespace brisknot::shell
