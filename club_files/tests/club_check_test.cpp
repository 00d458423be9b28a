#include "club_files/club_file.h"
#include "club_files/initial_club.h"
#include "club_fixture.h"

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace brisknot::club_files {
namespace {

using testing::ClubFolderTest;
using testing::FullClub;
namespace fs = std::filesystem;

std::string Sealed(ClubLines lines) {
  StampChecksums(lines);
  return JoinClubLines(lines);
}

TEST(ClubCheckText, RefusesEveryKindOfDamage) {
  const std::string sound = JoinClubLines(FullClub());
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
  };
  const std::vector<Case> cases = {
      {"a name changed, checksums not", [&] { std::string b = sound; b[2] = 'x'; return b; }},
      {"wrong game mark, fresh checksums", [] { ClubLines l = FullClub(); l.seal[0] = '\xBF'; return Sealed(l); }},
      {"no brace, fresh checksums", [] { ClubLines l = FullClub(); l.seal[1] = ')'; return Sealed(l); }},
      {"checksum not a number", [] { ClubLines l = FullClub(); l.checksums[12] = 'a'; return JoinClubLines(l); }},
      {"checksum off by one", [] { ClubLines l = FullClub(); l.checksums[27] ^= 1; return JoinClubLines(l); }},
      {"sixteen lines", [&] { return sound.substr(0, sound.rfind("\r\n", sound.size() - 3) + 2); }},
      {"eighteen lines", [&] { return sound + "\r\n"; }},
      {"a long line", [] { ClubLines l = FullClub(); l.topTen[3] += ' '; return JoinClubLines(l); }},
      {"empty", [] { return std::string(); }},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckClubText(c.bytes()), ClubCheck::kDamaged) << c.what;
}

TEST(ClubCheckText, AcceptsBareLineFeedsAndAMissingLastLineEnd) {
  std::string sound = JoinClubLines(FullClub());
  EXPECT_EQ(CheckClubText(sound), ClubCheck::kSound);
  sound.resize(sound.size() - 2);
  EXPECT_EQ(CheckClubText(sound), ClubCheck::kSound);
  std::erase(sound, '\r');
  EXPECT_EQ(CheckClubText(sound), ClubCheck::kSound);
}

TEST_F(ClubFolderTest, MissingAndDamagedFilesStopTheStart) {
  EXPECT_EQ(CheckClubFile(folder_ / "Brisknot.clb").outcome, ClubCheck::kMissing);
  EXPECT_EQ(CheckClubFile(folder_).outcome, ClubCheck::kMissing);
  EXPECT_EQ(CheckClubFile("/dev/urandom").outcome, ClubCheck::kMissing);
  std::string bytes = JoinClubLines(FullClub());
  bytes[0] = 'a';
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "Brisknot.clb", bytes));
  EXPECT_EQ(CheckClubFile(folder_ / "Brisknot.clb").outcome, ClubCheck::kDamaged);
  EXPECT_FALSE(MayGoOn(ClubCheck::kMissing));
  EXPECT_FALSE(MayGoOn(ClubCheck::kDamaged));
}

TEST_F(ClubFolderTest, ASoundFileGivesItsMarker) {
  ClubLines lines = FullClub();
  lines.checksums.replace(6, 3, "idd");
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "Brisknot.net", Sealed(lines)));
  const ClubCheckResult result = CheckClubFile(folder_ / "Brisknot.net");
  EXPECT_EQ(result.outcome, ClubCheck::kSound);
  EXPECT_EQ(result.marker, "idd");
}

TEST_F(ClubFolderTest, AReadOnlyFileIsFlaggedButUsable) {
  const fs::path path = folder_ / "Brisknot.clb";
  ASSERT_TRUE(platform::WriteFileAtomically(path, JoinClubLines(FullClub())));
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const ClubCheck outcome = CheckClubFile(path).outcome;
  EXPECT_EQ(outcome, ClubCheck::kNotWritable);
  EXPECT_TRUE(MayGoOn(outcome));
  EXPECT_EQ(AccessAfter(outcome), ClubAccess::kNotWritable);
}

TEST_F(ClubFolderTest, InitialFilesArePutInPlaceOnceAndPassTheCheck) {
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "Brisknot.net", "kept as it is"));
  ASSERT_TRUE(InstallInitialClubFiles(folder_));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / "Brisknot.clb"), InitialClubFile(ClubKind::kComputer));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / "Brisknot.net"), "kept as it is");
  EXPECT_EQ(CheckClubFile(folder_ / "Brisknot.clb").outcome, ClubCheck::kSound);
  EXPECT_EQ(CheckClubText(InitialClubFile(ClubKind::kNetwork)), ClubCheck::kSound);
  EXPECT_NE(InitialClubFile(ClubKind::kNetwork), InitialClubFile(ClubKind::kComputer));
}

TEST(InitialClub, HasFiveFreeSlotsAndAFullTopTen) {
  const ClubLines lines = *SplitClubLines(InitialClubFile(ClubKind::kComputer));
  for (const std::string& member : lines.members) EXPECT_EQ(member, kEmptyMemberLine);
  int previous = 1 << 30;
  for (const std::string& entry : lines.topTen) {
    const int score = std::stoi(entry.substr(20));
    EXPECT_LT(score, previous);
    EXPECT_NE(entry.substr(0, 20), std::string(20, ' '));
    previous = score;
  }
}

}  // namespace
}  // namespace brisknot::club_files
