#include "online/club/account_requests.h"

#include "online/club/tests/club_fixture.h"

namespace brisknot::club::testing {
namespace {

class AccountRequestsTest : public ClubServerTest {
 protected:
  // Joins `user` to the club and reads their account back with their password.
  AccountRead JoinAndReadBack(const TQelUser& user) const {
    Join(user);
    return ReadAccount(*Link(), user.Nick, user.Pw);
  }
};

TEST_F(AccountRequestsTest, CreatedAccountReadsBackAndItsNickIsTaken) {
  TQelUser ann = Member("AnnCreate", "secret1");
  ann.City = "Kiev";
  const AccountRead read = JoinAndReadBack(ann);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.user.Nick, "AnnCreate");
  EXPECT_EQ(read.user.City, "Kiev");
  EXPECT_EQ(read.user.Country2, "1-001");
  EXPECT_EQ(read.user.Sex, 'M');
  EXPECT_EQ(read.user.DateR, "01.02.2024");
  EXPECT_EQ(read.user.R04, 0);
  EXPECT_EQ(CreateAccount(*Link(), ann), Created::kNickTaken);
}

TEST_F(AccountRequestsTest, WrongPasswordIsRefusedWithPresetValues) {
  Join(Member("BobWrong", "secret1"));
  const AccountRead read = ReadAccount(*Link(), "BobWrong", "secret2");
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.user.City, "#");
  EXPECT_EQ(read.user.DateR, "00.00.0000");
}

// The club's stored "Unknown" carries no refusal for the game.
TEST_F(AccountRequestsTest, MemberFromUnknownCountryLogsIn) {
  TQelUser user = Member("NobodyUnk", "secret1");
  user.Country1 = "Unknown";
  user.Country2 = "1-000";
  user.EMail = "nobody@nowhere.no";
  const AccountRead read = JoinAndReadBack(user);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.user.Country2, "1-000");
  EXPECT_NE(read.user.Country1, "#");
}

TEST_F(AccountRequestsTest, ProfileIsSavedAndReadInItsFields) {
  Join(Member("CarlProf", "secret1"));
  TInfo14 info;
  info.Name1 = "Carl";
  info.About = "Plays_gin";
  info.WebSite = "carl.example";
  info.Skype = "carl.skype";
  info.YouTube = "carltube";
  ASSERT_TRUE(SaveProfile(*Link(), "CarlProf", "secret1", info));
  const auto read = ReadProfile(*Link(), "CarlProf");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Name1, "Carl");
  EXPECT_EQ(read->WebSite, "carl.example");
  EXPECT_EQ(read->Skype, "carl.skype");
  EXPECT_EQ(read->YouTube, "carltube");
  EXPECT_FALSE(SaveProfile(*Link(), "CarlProf", "wrong1", info));
}

TEST_F(AccountRequestsTest, TransfersToUnknownNickOrBeyondTheBalanceMoveNothing) {
  Join(Member("DanGiver", "secret1"));
  Join(Member("EveTaker", "secret1"));
  EXPECT_EQ(TransferQels(*Link(), "DanGiver", "secret1", "NoSuchNick", 5), TransferResult::kRefused);
  EXPECT_EQ(TransferQels(*Link(), "DanGiver", "secret1", "EveTaker", 5), TransferResult::kNotEnough);
  EXPECT_EQ(TransferQels(*Link(), "DanGiver", "wrong1", "EveTaker", 5), TransferResult::kRefused);
  EXPECT_EQ(ReadBalance(*Link(), "DanGiver", "secret1"), 0);
  EXPECT_EQ(ReadBalance(*Link(), "EveTaker", "secret1"), 0);
  EXPECT_EQ(ReadBalance(*Link(), "EveTaker", "wrong1"), std::nullopt);
}

TEST_F(AccountRequestsTest, MemberCountGrowsWithEveryNewMember) {
  const auto before = ReadMemberCount(*Link());
  ASSERT_TRUE(before);
  Join(Member("FayCount", "secret1"));
  EXPECT_EQ(ReadMemberCount(*Link()), *before + 1);
}

}  // namespace
}  // namespace brisknot::club::testing
