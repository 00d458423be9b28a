#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;
using brisknot::platform::ReadWholeFile;
using brisknot::platform::WriteFileAtomically;

class AtomicFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("brisknot-atomic-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
  const fs::path file = folder_ / "club.clb";
  ASSERT_TRUE(WriteFileAtomically(file, "old\r\n"));
  ASSERT_TRUE(WriteFileAtomically(file, std::string("new\0\xBE\r\n", 7)));
  EXPECT_EQ(ReadWholeFile(file), std::string("new\0\xBE\r\n", 7));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheTargetAndRemovesTheTemporaryFile) {
  // A folder in the target's place makes the final rename fail, even for root.
  const fs::path blocked = folder_ / "History";
  fs::create_directories(blocked / "inside");
  EXPECT_FALSE(WriteFileAtomically(blocked, "lost"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_FALSE(WriteFileAtomically(folder_ / "missing-folder" / "x.ini", "lost"));
}

TEST_F(AtomicFileTest, ReplacementKeepsTheFilesPermissions) {
  const fs::path file = folder_ / "Brisknot.clb";
  const mode_t saved_mask = ::umask(022);
  const bool created = WriteFileAtomically(file, "first");
  ::umask(saved_mask);
  ASSERT_TRUE(created);
  EXPECT_NE(fs::status(file).permissions() & fs::perms::others_read, fs::perms::none) << "not private like a temporary file";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(file, "second"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(AtomicFileTest, MissingFileReadsAsNothing) {
  EXPECT_FALSE(ReadWholeFile(folder_ / "absent").has_value());
}
