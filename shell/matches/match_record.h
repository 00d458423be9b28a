#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "club_files/club_file.h"
#include "club_files/member_line.h"

namespace brisknot::shell {

// A club cycle is this many matches of one member.
inline constexpr int kClubCycleMatches = 20;

struct FinishedMatch {
  std::string name;      // Windows-1251
  std::string password;  // plain, at most five bytes
  int difference = 0;    // the local player's total minus the opponent's
};

// The member's record after the match: one match more, the difference added
// to the cycle score, the club rating moved by the difference.
// `before` is the member's record as the match began; nothing for a new player.
club_files::MemberRecord RecordAfterMatch(const std::optional<club_files::MemberRecord>& before, const FinishedMatch& match);

bool CompletesCycle(const club_files::MemberRecord& record);

// The old record of `slot` goes (slots other than 1 to 5 have none) and the
// new one is inserted, with a top-ten entry when it completes a cycle: the end
// of a match, and a rename during one.
club_files::InsertOutcome ReplaceClubRecord(const std::filesystem::path& clubFile, int slot,
                                      const club_files::MemberRecord& record, club_files::CycleState cycle,
                                      club_files::ClubAccess access);

// The slot whose line is exactly this record; nothing when none is.
std::optional<int> SlotHolding(const std::filesystem::path& clubFile, const club_files::MemberRecord& record);

}  // namespace brisknot::shell
