#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/program_version.h"
#include "online/club/tests/club_fixture.h"
#include "online/news/bulletin_polling.h"
#include "online/news/chat_room.h"
#include "online/news/club_bulletins.h"
#include "online/news/news_file.h"
#include "online/news/transport_text.h"
#include "platform/atomic_file.h"
#include "platform/codepage.h"

namespace brisknot::news {
namespace {

namespace fs = std::filesystem;
using club::testing::ClubServerTest;

ChatAuthor Author(const std::string& nick) { return ChatAuthor{nick, "Moscow", "1-001", 'W'}; }

class ChatRoomTest : public ClubServerTest {
 protected:
  void SetUp() override {
    family_ = fs::temp_directory_path() /
              ("brisknot_chat_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(family_);
    fs::create_directories(family_);
    fs::remove(server_->data_dir() / "news.txt");
  }
  void TearDown() override { fs::remove_all(family_); }

  const club::TQelRecord* Find(const club::TopTenRead& read, const std::string& nick) {
    for (const club::TQelRecord& r : read.entries) {
      if (r.Nick == nick) return &r;
    }
    return nullptr;
  }

  fs::path family_;
};

// A program makes one request at a time, so the second player is a second
// process, posting while this one does.
TEST_F(ChatRoomTest, TwoPlayersPostingAtOnceGetTwoNumbersAndBothShow) {
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    const std::optional<long long> number = PostChatMessage(*Link(), Author("Boris"), "Привет всем", "Gin Rummy");
    ::_exit(number ? static_cast<int>(*number) : 255);
  }
  const std::optional<long long> first = PostChatMessage(*Link(), Author("Anna"), "Hello world!", "Gin Rummy");
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ASSERT_TRUE(WIFEXITED(status));
  const std::optional<long long> second =
      WEXITSTATUS(status) == 255 ? std::nullopt : std::optional<long long>(WEXITSTATUS(status));
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  const club::TopTenRead read = ReadChat(*Link());
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(NewestNumber(read), std::max(*first, *second));
  const club::TQelRecord* anna = Find(read, "Anna");
  const club::TQelRecord* boris = Find(read, "Boris");
  ASSERT_TRUE(anna && boris);
  EXPECT_EQ(anna->Score, *first);
  EXPECT_EQ(ShownForm(anna->R10), "Hello world!");
  EXPECT_EQ(ShownForm(boris->R10), "Привет всем");
  EXPECT_EQ(boris->R07, "W");
  EXPECT_EQ(boris->R08, platform::ProgramVersion()) << "the chat shows the program's one version";
}

// Names and texts beyond Windows-1251 come back from the club as written,
// while a Windows-1251 name still travels as its own bytes.
TEST_F(ChatRoomTest, ChineseJapaneseAndKoreanNamesComeBackAsWritten) {
  auto link = Link();
  for (const char* nick : {"李小龍", "山田太郎", "김민준", "Борис"}) {
    ASSERT_TRUE(PostChatMessage(*link, Author(nick), "你好, мир & café!", "Gin Rummy")) << nick;
  }
  const club::TopTenRead read = ReadChat(*link);
  ASSERT_TRUE(read.ok);
  for (const char* nick : {"李小龍", "山田太郎", "김민준", "Борис"}) {
    SCOPED_TRACE(nick);
    const club::TQelRecord* message = nullptr;
    for (const club::TQelRecord& r : read.entries) {
      if (ShownForm(r.Nick) == nick) message = &r;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(ShownForm(message->R10), "你好, мир   café!");
  }
  EXPECT_NE(Find(read, *platform::Utf8ToCp1251("Борис")), nullptr);
}

TEST_F(ChatRoomTest, TheStampIsReadBackIntact) {
  ASSERT_TRUE(PostChatMessage(*Link(), Author("Stamper"), "time", "Gin Rummy"));
  const club::TopTenRead read = ReadChat(*Link());
  const club::TQelRecord* mine = Find(read, "Stamper");
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(std::regex_match(mine->R09, std::regex(R"(\d\d:\d\d:\d\d_\d\d\.\d\d\.\d{4}_Gin_Rummy)"))) << mine->R09;
  EXPECT_TRUE(std::regex_match(ShownForm(mine->R09), std::regex(R"(\d\d:\d\d:\d\d \d\d\.\d\d\.\d{4} Gin Rummy)")));
}

TEST_F(ChatRoomTest, NewsNumberOfTheOperatorsPageAgainstTheStoredOne) {
  ASSERT_TRUE(platform::WriteFileAtomically(server_->data_dir() / "news.txt", "42\nA new deck of cards.\n"));
  ASSERT_TRUE(WriteNewsFile(family_, 41));
  auto link = Link();
  ClubBulletins bulletins(*link, family_);
  EXPECT_TRUE(bulletins.CheckNews());
  EXPECT_EQ(bulletins.news_number(), 42);
  bulletins.MarkNewsSeen();
  EXPECT_FALSE(bulletins.news_new());
  EXPECT_EQ(ReadNewsFile(family_), 42);
  EXPECT_FALSE(bulletins.CheckNews());
}

TEST_F(ChatRoomTest, AFreshFamilyFolderFlagsARoomPastItsFirstMessage) {
  auto link = Link();
  ClubBulletins bulletins(*link, family_);
  ASSERT_TRUE(PostChatMessage(*link, Author("Early"), "first", "Gin Rummy"));
  ASSERT_TRUE(PostChatMessage(*link, Author("Early"), "second", "Gin Rummy"));
  EXPECT_TRUE(bulletins.CheckChat());  // the file is created as "seen 1"
  bulletins.ChatOpened();
  bulletins.ChatClosed();
  EXPECT_FALSE(bulletins.chat_new());
  EXPECT_FALSE(bulletins.CheckChat());
  bulletins.SetBottom(true);
  EXPECT_EQ(ReadChatFile(family_), (ChatFileState{bulletins.newest(), true, false}));
}

TEST_F(ChatRoomTest, PollingChecksNewsEveryThirdTickAndChatEveryNinetieth) {
  // No news and no message: nothing is flagged, so every check comes due.
  ASSERT_TRUE(platform::WriteFileAtomically(server_->data_dir() / "news.txt", "0\nNothing new.\n"));
  auto link = Link();
  ClubBulletins bulletins(*link, family_);
  BulletinPolling polling;
  std::vector<int> news_ticks, chat_ticks;
  for (int tick = 1; tick <= 100; ++tick) {
    const PollingOutcome outcome = polling.Tick(bulletins, PollingScene{true, false, false});
    if (outcome.news_checked) news_ticks.push_back(tick);
    if (outcome.chat_checked) chat_ticks.push_back(tick);
  }
  ASSERT_GE(news_ticks.size(), 3u);
  EXPECT_EQ(std::vector<int>(news_ticks.begin(), news_ticks.begin() + 3), (std::vector<int>{4, 7, 10}));
  EXPECT_EQ(chat_ticks, std::vector<int>{91});
}

// A server of its own: no other post from this address counts.
class ChatFloodTest : public ClubServerTest {};

TEST_F(ChatFloodTest, OneAddressPostsAtMostTenMessagesAMinute) {
  auto link = Link();
  int accepted = 0;
  for (int i = 0; i < 12; ++i) accepted += PostChatMessage(*link, Author("Flooder"), "spam", "Gin Rummy") ? 1 : 0;
  EXPECT_EQ(accepted, 10);
  EXPECT_EQ(NewestNumber(ReadChat(*link)), 10);
}

}  // namespace
}  // namespace brisknot::news
