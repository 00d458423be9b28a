#include <gtest/gtest.h>

#include <filesystem>

#include "online/news/chat_file.h"
#include "online/news/news_file.h"
#include "platform/atomic_file.h"

namespace brisknot::news {
namespace {

namespace fs = std::filesystem;

class StateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("brisknot_news_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Write(const char* name, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder_ / name, text));
  }

  fs::path folder_;
};

TEST_F(StateFilesTest, AMissingChatFileIsCreatedAsOneAndBothFlagsOff) {
  EXPECT_EQ(ReadChatFile(folder_), (ChatFileState{1, false, false}));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / kChatFileName), "1\r\n0\r\n0\r\n");
}

struct ChatFileCase {
  const char* text;
  ChatFileState read;
};

class ChatFileParseTest : public ::testing::TestWithParam<ChatFileCase> {};

TEST_P(ChatFileParseTest, Reads) { EXPECT_EQ(ParseChatFile(GetParam().text), GetParam().read); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ChatFileParseTest,
    ::testing::Values(ChatFileCase{"17\r\n1\r\n1\r\n", {17, true, true}}, ChatFileCase{"17\r\n0\r\n1\r\n", {17, false, true}},
                      ChatFileCase{"abc\r\n1\r\n0\r\n", {0, true, false}}, ChatFileCase{"12x\r\nyes\r\n2\r\n", {0, false, false}},
                      ChatFileCase{" 5\r\n 1\r\n1 \r\n", {0, false, false}}, ChatFileCase{"9\n1\n1", {9, true, true}},
                      ChatFileCase{"", {0, false, false}}, ChatFileCase{"8\r\n", {8, false, false}}));

TEST_F(StateFilesTest, ChatFileWrittenAndReadBack) {
  const ChatFileState state{123456, true, false};
  ASSERT_TRUE(WriteChatFile(folder_, state));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / kChatFileName), "123456\r\n1\r\n0\r\n");
  EXPECT_EQ(ReadChatFile(folder_), state);
}

TEST_F(StateFilesTest, UnreadableFilesReadAsNothingSeen) {
  fs::create_directories(folder_ / kChatFileName);
  fs::create_directories(folder_ / kNewsFileName);
  EXPECT_EQ(ReadChatFile(folder_), ChatFileState{});
  EXPECT_EQ(ReadNewsFile(folder_), 0);
}

TEST_F(StateFilesTest, NewsFileHoldsOneNumber) {
  EXPECT_EQ(ReadNewsFile(folder_), 0);
  ASSERT_TRUE(WriteNewsFile(folder_, 41));
  EXPECT_EQ(platform::ReadWholeFile(folder_ / kNewsFileName), "41\r\n");
  EXPECT_EQ(ReadNewsFile(folder_), 41);
  Write(kNewsFileName, "forty-one\r\n");
  EXPECT_EQ(ReadNewsFile(folder_), 0);
}

struct PageCase {
  const char* page;
  long long number;
};

class NewsPageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(NewsPageTest, NumberAfterTheMarker) { EXPECT_EQ(NewsNumberOfPage(GetParam().page), GetParam().number); }

INSTANTIATE_TEST_SUITE_P(Cases, NewsPageTest,
                         ::testing::Values(PageCase{"<p>QelNews00042</p>", 42}, PageCase{"QelNews42 and more", 0},
                                           PageCase{"QelNews99999", 99999}, PageCase{"QelNews0004", 0},
                                           PageCase{"no marker here", 0}, PageCase{"QelNews00007 QelNews00009", 7},
                                           PageCase{"qelnews00042", 0}));

}  // namespace
}  // namespace brisknot::news
