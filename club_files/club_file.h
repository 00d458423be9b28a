#pragma once

#include "club_files/club_lines.h"
#include "club_files/member_line.h"
#include "platform/paths.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The club files as the program reads, checks and rewrites them. Every
// rewrite replaces the whole file atomically with fresh checksums.
namespace brisknot::club_files {

using platform::kComputerClubFileName;
using platform::kNetworkClubFileName;

// The outcomes of the start-up check and the message the window shows for each
// (the path in double quotation marks):
enum class ClubCheck {
  kSound,        // no message; the program goes on
  kNotWritable,  // "The file " "path" " has incorrect attributes!\n\rThe work of the
                 // program will be incorrect!"; the program goes on, nothing is rewritten
  kMissing,      // "Can`t find the file" "path"!; the program ends
  kDamaged,      // "Incorrect file" "path"!; the program ends
};

inline bool MayGoOn(ClubCheck check) {
  return check == ClubCheck::kSound || check == ClubCheck::kNotWritable;
}

struct ClubCheckResult {
  ClubCheck outcome = ClubCheck::kMissing;
  std::string marker;  // line 17, columns 7 to 9, when the file is sound
};

// Whether rewrites may happen. Keep the access each file's own check gave: a
// rewrite replaces the file by renaming a new one over it, which would
// otherwise override a read-only file when only the other file was writable.
enum class ClubAccess { kWritable, kNotWritable };

inline ClubAccess AccessAfter(ClubCheck check) {
  return check == ClubCheck::kNotWritable ? ClubAccess::kNotWritable : ClubAccess::kWritable;
}

// The outcomes of a rewrite and the message the window shows for each:
enum class ClubUpdate {
  kWritten,         // no message
  kUnchanged,       // no message: nothing to change
  kNotWritable,     // no message: the attributes were reported at start-up
  kMissing,         // "Can`t find the file" "path"! (the file went away since the check)
  kDamaged,         // "Incorrect file" "path"! (the file was spoilt since the check)
  kDiskWriteError,  // "Error of disk writing!"; the file is as it was
};

// The check of bytes alone (shape, game mark, checksums): kSound or kDamaged.
ClubCheck CheckClubText(std::string_view bytes);

// The start-up check of one club file. A sound file that this user may not
// rewrite (no write permission at all, or its folder is closed to this user)
// is kNotWritable.
ClubCheckResult CheckClubFile(const std::filesystem::path& path);

// The lines of a sound club file; nothing when it is missing or damaged.
std::optional<ClubLines> ReadClubLines(const std::filesystem::path& path);

// The member in `slot` 1 to 5; nothing for a free or unreadable slot, another
// slot number, or a file that is missing or damaged.
std::optional<MemberRecord> ReadMember(const std::filesystem::path& path, int slot);

// Removes the member of `slot`. Slots other than 1 to 5 (a new player, a rated
// online match, a tournament game) leave the file untouched.
ClubUpdate RemoveMember(const std::filesystem::path& path, int slot, ClubAccess access);

enum class CycleState { kRunning, kCompleted };

struct TopTenEntry {
  int place = 0;  // 1 to 10, or 0 when the score stayed outside the top ten
  int score = 0;
};

struct InsertOutcome {
  ClubUpdate update = ClubUpdate::kUnchanged;
  bool memberEntered = false;        // false when five members all rate higher
  std::optional<TopTenEntry> topTen;  // set when the cycle was completed
};

// Inserts a finished match's record. When the record completes a cycle, its
// cycle score first goes to the top ten and the record starts a new cycle
// with 0. Both changes reach the file in one rewrite.
InsertOutcome InsertMember(const MemberRecord& record, const std::filesystem::path& path,
                           CycleState cycle, ClubAccess access);

}  // namespace brisknot::club_files
