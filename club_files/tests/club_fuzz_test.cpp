#include "club_files/club_file.h"
#include "club_files/club_table.h"
#include "club_files/initial_club.h"
#include "club_files/member_list.h"
#include "club_fixture.h"

#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <random>

namespace brisknot::club_files {
namespace {

using testing::ClubFolderTest;
using testing::FullClub;
namespace fs = std::filesystem;

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(std::string bytes) {
    switch (Below(5)) {
      case 0:
        bytes.resize(Below(bytes.size() + 1));
        break;
      case 1:
        for (std::size_t flips = 1 + Below(4); flips > 0 && !bytes.empty(); --flips) {
          bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
        }
        break;
      case 2:
        bytes.assign(Below(700), '\0');
        for (char& ch : bytes) ch = RandomByte();
        break;
      case 3:
        bytes.insert(Below(bytes.size() + 1), Below(2) ? "\r\n" : "\n");
        break;
      default:
        return ResealedGarbage(bytes);
    }
    return bytes;
  }

 private:
  // Random bytes inside the lines with fresh checksums: the file passes the
  // check, so every field reader sees nonsense.
  std::string ResealedGarbage(const std::string& bytes) {
    std::optional<ClubLines> lines = SplitClubLines(bytes);
    if (!lines) return bytes;
    std::vector<std::string*> editable;
    for (std::string& member : lines->members) editable.push_back(&member);
    for (std::string& entry : lines->topTen) editable.push_back(&entry);
    for (std::size_t edits = 1 + Below(40); edits > 0; --edits) {
      std::string& line = *editable[Below(editable.size())];
      char byte = RandomByte();
      if (byte == '\r' || byte == '\n') byte = '#';
      line[Below(line.size())] = Below(3) ? "0123456789 -,.#"[Below(15)] : byte;
    }
    StampChecksums(*lines);
    return JoinClubLines(*lines);
  }

  std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }
  char RandomByte() { return static_cast<char>(random_() % 256); }

  std::mt19937 random_;
};

// Every operation on whatever the reader accepts keeps a sound file.
void ExerciseAcceptedLines(ClubLines lines, unsigned round) {
  for (const MemberListView view : {MemberListView::kCycle, MemberListView::kTotals}) {
    for (const std::string& text : MemberButtonTexts(lines, view)) {
      const std::string fitted = FitToWidth(text, kMemberButtonTextWidth,
                                            [](std::string_view t) { return static_cast<int>(t.size()) * 11; });
      EXPECT_LE(fitted.size(), text.size());
    }
  }
  TopThreeTexts(lines);
  for (const std::string& member : lines.members) {
    const std::optional<MemberRecord> record = ParseMemberLine(member);
    if (record) {
      EXPECT_LE(record->name.size(), 20u);
    }
  }
  const std::string record = FormatMemberLine({"Fuzz", 1.0, 20, 3, "pw"});
  RemoveMemberLine(lines, 1 + static_cast<int>(round % 5));
  const int place = EnterTopTen(lines, record);
  EXPECT_GE(place, 0);
  EXPECT_LE(place, 10);
  InsertMemberLine(lines, record);
  StampChecksums(lines);
  EXPECT_EQ(CheckClubText(JoinClubLines(lines)), ClubCheck::kSound) << "round " << round;
}

TEST(ClubFuzz, TheReaderSurvivesMutatedFiles) {
  Mutator mutator(90);
  const std::vector<std::string> seeds = {JoinClubLines(FullClub()), InitialClubFile(ClubKind::kNetwork)};
  int accepted = 0;
  for (unsigned round = 0; round < 4000; ++round) {
    const std::string bytes = mutator.Mutate(seeds[round % seeds.size()]);
    const ClubCheck outcome = CheckClubText(bytes);
    ASSERT_TRUE(outcome == ClubCheck::kSound || outcome == ClubCheck::kDamaged);
    if (outcome == ClubCheck::kDamaged) continue;
    ++accepted;
    const std::optional<ClubLines> lines = SplitClubLines(bytes);
    ASSERT_TRUE(lines.has_value());
    ExerciseAcceptedLines(*lines, round);
  }
  EXPECT_GT(accepted, 500);  // the resealed rounds reach the field readers
}

TEST_F(ClubFolderTest, FileOperationsSurviveMutatedFiles) {
  Mutator mutator(190);
  const fs::path path = folder_ / "Brisknot.clb";
  const std::string seed = JoinClubLines(FullClub());
  for (unsigned round = 0; round < 200; ++round) {
    const std::string bytes = mutator.Mutate(seed);
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    const ClubCheck outcome = CheckClubFile(path).outcome;
    ASSERT_TRUE(outcome == ClubCheck::kSound || outcome == ClubCheck::kDamaged);
    ReadMember(path, 1 + static_cast<int>(round % 5));
    const InsertOutcome inserted =
        InsertMember({"Fuzz", 2.0, 20, 7, ""}, path, CycleState::kCompleted, ClubAccess::kWritable);
    if (outcome == ClubCheck::kDamaged) {
      EXPECT_EQ(inserted.update, ClubUpdate::kDamaged);
      EXPECT_EQ(platform::ReadWholeFile(path), bytes);
    } else {
      EXPECT_EQ(CheckClubFile(path).outcome, ClubCheck::kSound);
    }
  }
}

}  // namespace
}  // namespace brisknot::club_files
