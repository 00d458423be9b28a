#include "history/files/history_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "history/files/history_file.h"
#include "platform/atomic_file.h"

namespace brisknot::history {
namespace {

namespace fs = std::filesystem;

class HistoryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("history_folder_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static HistoryRecord Match(int score) { return {20, 15, 3, 3, 2025, "Vera", 9, score, 1.5, GameType::kLocal}; }

  std::vector<std::string> Records(int number) const {
    return ReadHistoryRecords(platform::ReadWholeFile(HistoryFilePath(folder_, number)).value_or("")).value_or(
        std::vector<std::string>{});
  }

  std::vector<int> Listed() const {
    std::vector<int> numbers;
    for (const HistoryFileEntry& entry : ListHistoryFiles(folder_)) numbers.push_back(entry.number);
    return numbers;
  }

  fs::path folder_;
};

TEST_F(HistoryFolder, FirstAppendCreatesFolderAndFileOne) {
  const AppendOutcome outcome = AppendHistoryRecord(folder_, Match(10));
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.fileNumber, 1);
  EXPECT_EQ(Records(1), (std::vector<std::string>{RecordLine(Match(10))}));
  AppendHistoryRecord(folder_, Match(20));
  EXPECT_EQ(Records(1), (std::vector<std::string>{RecordLine(Match(10)), RecordLine(Match(20))}));
}

TEST_F(HistoryFolder, The841stRecordGoesToFileTwo) {
  fs::create_directories(folder_);
  ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(folder_, 1),
                                            HistoryFileBytes(std::vector<std::string>(839, RecordLine(Match(1))))));
  EXPECT_EQ(AppendHistoryRecord(folder_, Match(2)).fileNumber, 1);  // the 840th
  EXPECT_EQ(Records(1).size(), 840u);
  EXPECT_EQ(AppendHistoryRecord(folder_, Match(3)).fileNumber, 2);
  EXPECT_EQ(Records(1).size(), 840u);
  EXPECT_EQ(Records(2), (std::vector<std::string>{RecordLine(Match(3))}));
}

TEST_F(HistoryFolder, OneChangedCharacterSetsTheFileAsideUntouchedAndANewFileFollows) {
  AppendHistoryRecord(folder_, Match(1));
  AppendHistoryRecord(folder_, Match(2));
  std::string bytes = platform::ReadWholeFile(HistoryFilePath(folder_, 1)).value();
  bytes[17] = 'W';  // "Vera" becomes "VWra"
  ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(folder_, 1), bytes));
  EXPECT_TRUE(Listed().empty());

  const AppendOutcome outcome = AppendHistoryRecord(folder_, Match(3));
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.fileNumber, 2);
  const fs::path aside = folder_ / "Brisknot_I0001.hst.damaged";
  EXPECT_EQ(outcome.setAside, std::vector<fs::path>{aside});
  EXPECT_EQ(platform::ReadWholeFile(aside), bytes);
  EXPECT_FALSE(fs::exists(HistoryFilePath(folder_, 1)));
  EXPECT_EQ(Records(2), (std::vector<std::string>{RecordLine(Match(3))}));
  // The set-aside number is not taken again.
  EXPECT_EQ(AppendHistoryRecord(folder_, Match(4)).fileNumber, 2);
  EXPECT_EQ(Listed(), std::vector<int>{2});
}

TEST_F(HistoryFolder, ASecondDamagedFileIsNotRenamedOverTheFirst) {
  fs::create_directories(folder_);
  std::ofstream(folder_ / "Brisknot_I0001.hst.damaged") << "first";
  std::ofstream(HistoryFilePath(folder_, 1)) << "second";
  EXPECT_EQ(AppendHistoryRecord(folder_, Match(1)).fileNumber, 2);
  EXPECT_EQ(platform::ReadWholeFile(folder_ / "Brisknot_I0001.hst.damaged"), "first");
  EXPECT_EQ(platform::ReadWholeFile(folder_ / "Brisknot_I0001.hst.damaged2"), "second");
}

TEST_F(HistoryFolder, ListingPassesOverDamagedFilesAndGaps) {
  fs::create_directories(folder_);
  const std::string sound = HistoryFileBytes({RecordLine(Match(1))});
  for (int number : {1, 3, 6}) ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(folder_, number), sound));
  ASSERT_TRUE(platform::WriteFileAtomically(HistoryFilePath(folder_, 2), sound.substr(1)));
  std::ofstream(folder_ / "Brisknot_I0004.hst.damaged") << sound;
  std::ofstream(folder_ / "notes.txt") << "x";
  EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 6}));
  EXPECT_EQ(ListHistoryFiles(folder_).front().records, std::vector<std::string>{RecordLine(Match(1))});
}

TEST_F(HistoryFolder, AFolderThatCannotBeMadeLosesOnlyTheNewRecord) {
  fs::create_directories(folder_.parent_path());
  std::ofstream(folder_) << "a file where the folder should be";
  const AppendOutcome outcome = AppendHistoryRecord(folder_, Match(1));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(platform::ReadWholeFile(folder_), "a file where the folder should be");
  fs::remove(folder_);
}

}  // namespace
}  // namespace brisknot::history
