#include "online/account/user_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/atomic_file.h"

namespace brisknot::account {
namespace {

class UserFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("user_file_" + std::to_string(::getpid()));
};

TEST_F(UserFileTest, ThreeLinesWrittenAndReadBack) {
  ASSERT_TRUE(WriteUserFile(folder_, {"Ann", EncipherPassword("secret1")}));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / kUserFileName),
            "Qel User File\r\nAnn\r\n" + EncipherPassword("secret1") + "\r\n");
  const auto saved = ReadUserFile(folder_);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->nick, "Ann");
  EXPECT_EQ(SavedPassword(saved->enciphered_password), "secret1");
  EXPECT_TRUE(DeleteUserFile(folder_));
  EXPECT_FALSE(ReadUserFile(folder_));
  EXPECT_TRUE(DeleteUserFile(folder_));
}

TEST_F(UserFileTest, AnotherHeaderCountsAsNoFile) {
  std::ofstream(folder_ / kUserFileName) << "Qel User Fil\r\nAnn\r\nxyz\r\n";
  EXPECT_FALSE(ReadUserFile(folder_));
}

TEST_F(UserFileTest, SavedPasswordReadsBlanksHashesAndDollarsAsHyphens) {
  EXPECT_EQ(SavedPassword(EncipherPassword("a#b$c d")), "a-b-c-d");
  EXPECT_EQ(SavedPassword("!!"), "");
}

}  // namespace
}  // namespace brisknot::account
