#include "club_files/club_file.h"
#include "club_files/club_table.h"
#include "club_fixture.h"

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

namespace brisknot::club_files {
namespace {

using testing::ClubFolderTest;
using testing::FullClub;
using testing::MakeClub;
using testing::Name;
namespace fs = std::filesystem;

std::vector<std::string> MemberNames(const ClubLines& lines) {
  std::vector<std::string> names;
  for (const std::string& member : lines.members) names.push_back(Name(member));
  return names;
}

std::vector<std::string> TopTenNames(const ClubLines& lines) {
  std::vector<std::string> names;
  for (const std::string& entry : lines.topTen) names.push_back(Name(entry));
  return names;
}

using Names = std::vector<std::string>;
const std::string kFree(20, '#');

TEST(ClubTable, RemovingSlotTwoMovesTheOthersUp) {
  ClubLines lines = FullClub();
  ASSERT_TRUE(RemoveMemberLine(lines, 2));
  EXPECT_EQ(MemberNames(lines), (Names{"Anna", "Clara", "Dmitri", "Eva", kFree}));
  EXPECT_EQ(lines.members[4], kEmptyMemberLine);
  ClubLines last = FullClub();
  ASSERT_TRUE(RemoveMemberLine(last, 5));
  EXPECT_EQ(MemberNames(last), (Names{"Anna", "Boris", "Clara", "Dmitri", kFree}));
}

TEST(ClubTable, OnlyClubSlotsCanBeRemoved) {
  for (const int slot : {0, 6, 7, 8, -1}) {
    ClubLines lines = FullClub();
    EXPECT_FALSE(RemoveMemberLine(lines, slot));
    EXPECT_EQ(JoinClubLines(lines), JoinClubLines(FullClub()));
  }
}

TEST(ClubTable, InsertionPlacesTiesAboveAndDropsTheLast) {
  struct Case {
    const char* what;
    double rating;
    bool entered;
    Names names;
  };
  const std::vector<Case> cases = {
      {"equal to member 1", 5.0, true, {"New", "Anna", "Boris", "Clara", "Dmitri"}},
      {"between 3 and 4", 2.5, true, {"Anna", "Boris", "Clara", "New", "Dmitri"}},
      {"equal to member 5", 1.0, true, {"Anna", "Boris", "Clara", "Dmitri", "New"}},
      {"below all five", 0.99, false, {"Anna", "Boris", "Clara", "Dmitri", "Eva"}},
  };
  for (const Case& c : cases) {
    ClubLines lines = FullClub();
    EXPECT_EQ(InsertMemberLine(lines, FormatMemberLine({"New", c.rating, 1, 0, ""})), c.entered) << c.what;
    EXPECT_EQ(MemberNames(lines), c.names) << c.what;
  }
}

TEST(ClubTable, InsertionFillsTheFirstFreeSlotBelowBetterMembers) {
  ClubLines lines = MakeClub({{"Anna", 5.0, 1, 0}, {"Boris", 4.0, 1, 0}});
  EXPECT_TRUE(InsertMemberLine(lines, FormatMemberLine({"Low", -50.0, 1, 0, ""})));
  EXPECT_EQ(MemberNames(lines), (Names{"Anna", "Boris", "Low", kFree, kFree}));
}

TEST(ClubTable, TopTenEntryTakesThePlaceOfAnEqualScore) {
  struct Case {
    int score;
    int place;
    Names names;
  };
  const std::vector<Case> cases = {
      {60, 5, {"Top1", "Top2", "Top3", "Top4", "New", "Top5", "Top6", "Top7", "Top8", "Top9"}},
      {80, 3, {"Top1", "Top2", "New", "Top3", "Top4", "Top5", "Top6", "Top7", "Top8", "Top9"}},
      {500, 1, {"New", "Top1", "Top2", "Top3", "Top4", "Top5", "Top6", "Top7", "Top8", "Top9"}},
      {10, 10, {"Top1", "Top2", "Top3", "Top4", "Top5", "Top6", "Top7", "Top8", "Top9", "New"}},
      {9, 0, {"Top1", "Top2", "Top3", "Top4", "Top5", "Top6", "Top7", "Top8", "Top9", "Top10"}},
  };
  for (const Case& c : cases) {
    ClubLines lines = FullClub();
    EXPECT_EQ(EnterTopTen(lines, FormatMemberLine({"New", 1.0, 20, c.score, ""})), c.place) << c.score;
    EXPECT_EQ(TopTenNames(lines), c.names) << c.score;
  }
  ClubLines lines = FullClub();
  EnterTopTen(lines, FormatMemberLine({"New", 1.0, 20, -7, ""}));
  EXPECT_EQ(TopTenNames(FullClub()), TopTenNames(lines));
}

class ClubFileUpdateTest : public ClubFolderTest {
 protected:
  void SetUp() override {
    ClubFolderTest::SetUp();
    path_ = folder_ / "Brisknot.clb";
    ASSERT_TRUE(platform::WriteFileAtomically(path_, JoinClubLines(FullClub())));
  }
  ClubLines Stored() const {
    EXPECT_EQ(CheckClubFile(path_).outcome, ClubCheck::kSound);
    return *ReadClubLines(path_);
  }
  fs::path path_;
};

TEST_F(ClubFileUpdateTest, RemoveRewritesASoundFile) {
  EXPECT_EQ(RemoveMember(path_, 2, ClubAccess::kWritable), ClubUpdate::kWritten);
  EXPECT_EQ(MemberNames(Stored()), (Names{"Anna", "Clara", "Dmitri", "Eva", kFree}));
}

TEST_F(ClubFileUpdateTest, OnlineAndNotWritableRemovalsLeaveTheFile) {
  const std::optional<std::string> before = platform::ReadWholeFile(path_);
  EXPECT_EQ(RemoveMember(path_, 7, ClubAccess::kWritable), ClubUpdate::kUnchanged);
  EXPECT_EQ(RemoveMember(path_, 8, ClubAccess::kWritable), ClubUpdate::kUnchanged);
  EXPECT_EQ(RemoveMember(path_, 1, ClubAccess::kNotWritable), ClubUpdate::kNotWritable);
  EXPECT_EQ(platform::ReadWholeFile(path_), before);
}

TEST_F(ClubFileUpdateTest, AFinishedMatchReplacesTheMembersRecord) {
  const MemberRecord boris = *ReadMember(path_, 2);
  EXPECT_EQ(boris.name, "Boris");
  EXPECT_EQ(boris.password, "pw");
  ASSERT_EQ(RemoveMember(path_, 2, ClubAccess::kWritable), ClubUpdate::kWritten);
  const InsertOutcome outcome =
      InsertMember({boris.name, 6.0, boris.matchCount + 1, boris.cycleScore + 30, boris.password}, path_,
                   CycleState::kRunning, ClubAccess::kWritable);
  EXPECT_EQ(outcome.update, ClubUpdate::kWritten);
  EXPECT_TRUE(outcome.memberEntered);
  EXPECT_FALSE(outcome.topTen.has_value());
  EXPECT_EQ(MemberNames(Stored()), (Names{"Boris", "Anna", "Clara", "Dmitri", "Eva"}));
  const MemberRecord stored = *ReadMember(path_, 1);
  EXPECT_EQ(stored.matchCount, 31);
  EXPECT_EQ(stored.cycleScore, 15);
  EXPECT_EQ(stored.rating, 6.0);
}

TEST_F(ClubFileUpdateTest, ACompletedCycleEntersTheTopTenAndRestartsTheScore) {
  ASSERT_EQ(RemoveMember(path_, 3, ClubAccess::kWritable), ClubUpdate::kWritten);
  const InsertOutcome outcome =
      InsertMember({"Clara", 3.0, 20, 60, "pw"}, path_, CycleState::kCompleted, ClubAccess::kWritable);
  ASSERT_TRUE(outcome.topTen.has_value());
  EXPECT_EQ(outcome.topTen->place, 5);
  EXPECT_EQ(outcome.topTen->score, 60);
  const ClubLines stored = Stored();
  EXPECT_EQ(stored.topTen[4], "Clara                   60");
  EXPECT_EQ(stored.topTen[9].substr(0, 4), "Top9");
  EXPECT_EQ(ReadMember(path_, 3)->cycleScore, 0);
}

TEST_F(ClubFileUpdateTest, ACycleBelowTheTopTenGetsPlaceZero) {
  const InsertOutcome outcome =
      InsertMember({"Newcomer", -60.0, 20, 5, ""}, path_, CycleState::kCompleted, ClubAccess::kWritable);
  ASSERT_TRUE(outcome.topTen.has_value());
  EXPECT_EQ(outcome.topTen->place, 0);
  EXPECT_EQ(outcome.topTen->score, 5);
  EXPECT_FALSE(outcome.memberEntered);
  EXPECT_EQ(outcome.update, ClubUpdate::kUnchanged);
  EXPECT_EQ(platform::ReadWholeFile(path_), JoinClubLines(FullClub()));
}

TEST_F(ClubFileUpdateTest, AFailedWriteLeavesTheFileAsItWas) {
  // No temporary file can be made beside a file whose name is already at the
  // length limit, so the rewrite fails even for root.
  const fs::path longName = folder_ / std::string(250, 'c');
  const std::string before = JoinClubLines(FullClub());
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ / "short", before));
  fs::rename(folder_ / "short", longName);
  EXPECT_EQ(RemoveMember(longName, 1, ClubAccess::kWritable), ClubUpdate::kDiskWriteError);
  EXPECT_EQ(InsertMember({"X", 9.0, 1, 1, ""}, longName, CycleState::kRunning, ClubAccess::kWritable).update,
            ClubUpdate::kDiskWriteError);
  EXPECT_EQ(platform::ReadWholeFile(longName), before);
}

TEST_F(ClubFileUpdateTest, AFileSpoiltSinceTheCheckIsNotRewritten) {
  std::string spoilt = JoinClubLines(FullClub());
  spoilt[5] = '!';
  ASSERT_TRUE(platform::WriteFileAtomically(path_, spoilt));
  EXPECT_EQ(RemoveMember(path_, 1, ClubAccess::kWritable), ClubUpdate::kDamaged);
  EXPECT_EQ(InsertMember({"X", 9.0, 1, 1, ""}, path_, CycleState::kRunning, ClubAccess::kWritable).update,
            ClubUpdate::kDamaged);
  EXPECT_EQ(platform::ReadWholeFile(path_), spoilt);
  EXPECT_EQ(RemoveMember(folder_ / "gone.clb", 1, ClubAccess::kWritable), ClubUpdate::kMissing);
  EXPECT_FALSE(ReadMember(path_, 1).has_value());
}

}  // namespace
}  // namespace brisknot::club_files
