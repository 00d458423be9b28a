#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;
using brisknot::platform::ReadRegularFile;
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

struct NotAFile {
  const char* what;
  std::function<fs::path(const fs::path& folder)> make;
  std::string problem_starts;
};

// None of these may throw, block or read without end: each is refused with a
// reason a person can act on.
TEST_F(AtomicFileTest, WhatIsNoReadableFileIsRefusedWithAReason) {
  const std::vector<NotAFile> cases = {
      {"a folder", [](const fs::path& folder) { fs::create_directory(folder / "Brisknot.ini"); return folder / "Brisknot.ini"; },
       "is a folder"},
      {"an endless device", [](const fs::path&) { return fs::path("/dev/urandom"); }, "is a device"},
      {"a device of zeros", [](const fs::path&) { return fs::path("/dev/zero"); }, "is a device"},
      {"a pipe nobody writes to",
       [](const fs::path& folder) { ::mkfifo((folder / "pipe").c_str(), 0600); return folder / "pipe"; }, "is a pipe"},
      {"a link that points at itself",
       [](const fs::path& folder) { fs::create_symlink(folder / "loop", folder / "loop"); return folder / "loop"; },
       "cannot be read"},
      {"a path through a file",
       [](const fs::path& folder) { WriteFileAtomically(folder / "file", "x"); return folder / "file" / "x.ini"; },
       "cannot be read"},
  };
  for (const NotAFile& not_a_file : cases) {
    const brisknot::platform::FileRead read = ReadRegularFile(not_a_file.make(folder_));
    EXPECT_FALSE(read.bytes.has_value()) << not_a_file.what;
    EXPECT_TRUE(read.problem.starts_with(not_a_file.problem_starts)) << not_a_file.what << ": " << read.problem;
  }
}

TEST_F(AtomicFileTest, AFileAboveTheBoundIsRefusedAndOneAtItIsRead) {
  const fs::path file = folder_ / "club.clb";
  ASSERT_TRUE(WriteFileAtomically(file, std::string(100, 'x')));
  EXPECT_EQ(ReadRegularFile(file, 99).problem, "is larger than 99 bytes");
  EXPECT_EQ(ReadRegularFile(file, 100).bytes, std::string(100, 'x'));
  EXPECT_FALSE(ReadWholeFile(file, 99).has_value());
}
