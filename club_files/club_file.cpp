/*
 * Reads, checks and rewrites one club file as a whole. LoadClubFile turns a path into sound lines
 * or a kMissing or kDamaged outcome, and every public call starts from it, so each read or update
 * sees the file as it is on disk now, not as the start-up check saw it. Updates change the lines
 * in memory with the table operations, then go through Rewrite, which stamps fresh checksums
 * before the atomic write. Write permission is judged by CheckClubFile, and the caller passes it
 * back in as ClubAccess.
 */
#include "club_files/club_file.h"

#include "platform/atomic_file.h"
#include "club_files/club_seal.h"
#include "club_files/club_table.h"
#include "club_files/fixed_fields.h"

#include <unistd.h>

namespace brisknot::club_files {
namespace {

namespace fs = std::filesystem;

struct LoadedClub {
  ClubCheck outcome = ClubCheck::kMissing;
  ClubLines lines;
};

// A path that is not a regular file, or whose status cannot be read, keeps the default kMissing. A
// file that exists but cannot be read, has the wrong shape or fails the seal is kDamaged.
LoadedClub LoadClubFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return {ClubCheck::kDamaged, {}};
  std::optional<ClubLines> lines = SplitClubLines(*bytes);
  if (!lines || !IsSealed(*lines)) return {ClubCheck::kDamaged, {}};
  return {ClubCheck::kSound, std::move(*lines)};
}

// The read-only attribute's counterpart: no write permission for anyone, or
// none for this user. The folder matters too, because a rewrite replaces the
// file through a new file beside it.
bool MayRewrite(const fs::path& path) {
  std::error_code error;
  // Any status error means the file is treated as not rewritable.
  const fs::perms permissions = fs::status(path, error).permissions();
  if (error) return false;
  const fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Mode bits with no write bit at all, such as r--r--r--, refuse the rewrite even for a user whom
  // access() would let write.
  if ((permissions & anyWrite) == fs::perms::none) return false;
  // A bare file name has no parent path, so its folder is the current directory.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // The folder needs write and search rights because the atomic write creates its new file there
  // and renames it over the old one.
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

ClubUpdate AsUpdateFailure(ClubCheck outcome) {
  // Callers pass only outcomes other than kSound, so the result is only ever kMissing or kDamaged.
  return outcome == ClubCheck::kMissing ? ClubUpdate::kMissing : ClubUpdate::kDamaged;
}

ClubUpdate Rewrite(const fs::path& path, ClubLines& lines, ClubAccess access) {
  // Checked only when a change is about to be written, so an InsertMember call that changes
  // nothing still reports kUnchanged.
  if (access == ClubAccess::kNotWritable) return ClubUpdate::kNotWritable;
  // Checksums must be recomputed after every change, or the next load would find the file damaged.
  StampChecksums(lines);
  return platform::WriteFileAtomically(path, JoinClubLines(lines)) ? ClubUpdate::kWritten
                                                                  : ClubUpdate::kDiskWriteError;
}

}  // namespace

ClubCheck CheckClubText(std::string_view bytes) {
  const std::optional<ClubLines> lines = SplitClubLines(bytes);
  return lines && IsSealed(*lines) ? ClubCheck::kSound : ClubCheck::kDamaged;
}

ClubCheckResult CheckClubFile(const fs::path& path) {
  const LoadedClub club = LoadClubFile(path);
  if (club.outcome != ClubCheck::kSound) return {club.outcome, {}};
  // Only a sound file gets the permission test; the marker is returned for kNotWritable as well as
  // for kSound.
  const ClubCheck outcome = MayRewrite(path) ? ClubCheck::kSound : ClubCheck::kNotWritable;
  return {outcome, MarkerField(club.lines)};
}

std::optional<ClubLines> ReadClubLines(const fs::path& path) {
  LoadedClub club = LoadClubFile(path);
  if (club.outcome != ClubCheck::kSound) return std::nullopt;
  return std::move(club.lines);
}

std::optional<MemberRecord> ReadMember(const fs::path& path, int slot) {
  // Slot 1 is index 0 of the members array.
  if (slot < 1 || slot > kMemberSlots) return std::nullopt;
  const std::optional<ClubLines> lines = ReadClubLines(path);
  if (!lines) return std::nullopt;
  return ParseMemberLine(lines->members[static_cast<std::size_t>(slot - 1)]);
}

ClubUpdate RemoveMember(const fs::path& path, int slot, ClubAccess access) {
  // The slot is tested before the file is loaded, so an out-of-range slot gives kUnchanged even
  // for a missing or damaged file.
  if (slot < 1 || slot > kMemberSlots) return ClubUpdate::kUnchanged;
  LoadedClub club = LoadClubFile(path);
  if (club.outcome != ClubCheck::kSound) return AsUpdateFailure(club.outcome);
  // RemoveMemberLine cannot fail for a valid slot, so the file is rewritten even when the slot was
  // already free.
  RemoveMemberLine(club.lines, slot);
  return Rewrite(path, club.lines, access);
}

InsertOutcome InsertMember(const MemberRecord& record, const fs::path& path, CycleState cycle,
                           ClubAccess access) {
  LoadedClub club = LoadClubFile(path);
  if (club.outcome != ClubCheck::kSound) return {AsUpdateFailure(club.outcome), false, std::nullopt};

  InsertOutcome outcome;
  std::string line = FormatMemberLine(record);
  bool changed = false;
  // The order matters: the top ten must read the cycle score before ResetCycleScore sets it to 0,
  // and the member table then receives the reset line.
  if (cycle == CycleState::kCompleted) {
    // The score is read from the formatted line, so it is the clamped value that also enters the
    // top ten; for example, 1,200,000 becomes 999999.
    const int score = ReadPaddedInteger(CycleScoreField(line)).value_or(0);
    outcome.topTen = TopTenEntry{EnterTopTen(club.lines, line), score};
    // Place 0 means the score stayed outside the table, which on its own is no change.
    changed = outcome.topTen->place > 0;
    ResetCycleScore(line);
  }
  outcome.memberEntered = InsertMemberLine(club.lines, line);
  changed = changed || outcome.memberEntered;
  // Both changes go out in one rewrite; when neither happened, the file is not touched and access
  // is never consulted.
  outcome.update = changed ? Rewrite(path, club.lines, access) : ClubUpdate::kUnchanged;
  return outcome;
}

}  // namespace brisknot::club_files
