#include "online/account/account.h"

#include <unistd.h>

#include <regex>
#include <vector>

#include "online/account/user_file.h"
#include "online/club/tests/club_fixture.h"

namespace brisknot::account {
namespace {

using club::testing::ClubServerTest;

class AccountTest : public ClubServerTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(family_);
    link_ = Link();
    account_ = std::make_unique<Account>(*link_, family_);
    account_->OnStateChanged([this](AccountState s) { states_.push_back(s); });
  }
  void TearDown() override { std::filesystem::remove_all(family_); }

  const std::filesystem::path family_ =
      std::filesystem::temp_directory_path() / ("account_" + std::to_string(::getpid()));
  std::unique_ptr<club::ClubLink> link_;
  std::unique_ptr<Account> account_;
  std::vector<AccountState> states_;
};

TEST_F(AccountTest, CreatingLogsInWithTodaysDateAndRating) {
  account_->user() = Member("HalCreate", "secret1");
  account_->user().DateR = "13 Dec 2026";
  ASSERT_EQ(account_->Create(true), club::Created::kCreated);
  EXPECT_EQ(account_->state(), AccountState::kRated);
  EXPECT_TRUE(std::regex_match(account_->user().DateR, std::regex(R"(\d\d\.\d\d\.\d{4})")));
  EXPECT_TRUE(account_->member_count());
  account_->SetPlayingRated(false);
  EXPECT_EQ(account_->state(), AccountState::kLoggedIn);

  Account again(*link_, family_);
  again.user() = Member("HalCreate", "secret1");
  EXPECT_EQ(again.Create(false), club::Created::kNickTaken);
  EXPECT_EQ(again.state(), AccountState::kLoggedOut);
  EXPECT_EQ(again.user().DateR, kNoRegistrationDate);
}

TEST_F(AccountTest, LogInAndOutMoveTheStateAndWrongPasswordStaysOut) {
  Join(Member("IdaLog", "secret1"));
  EXPECT_FALSE(account_->LogIn("IdaLog", "secret2"));
  EXPECT_EQ(account_->state(), AccountState::kLoggedOut);
  EXPECT_FALSE(account_->member_count());
  ASSERT_TRUE(account_->LogIn("IdaLog", "secret1"));
  EXPECT_EQ(account_->user().City, "Moscow");
  EXPECT_EQ(SavedPassword(account_->user().PwC), "secret1");
  EXPECT_TRUE(account_->member_count());
  account_->LogOut();
  EXPECT_EQ(states_, (std::vector{AccountState::kLoggedIn, AccountState::kLoggedOut}));
}

// The saved password held "#", which the club never takes: it is read as "-".
TEST_F(AccountTest, StartUpLogInFromTheUserFile) {
  Join(Member("JoeStart", "ab-cd1"));
  ASSERT_TRUE(WriteUserFile(family_, {"JoeStart", EncipherPassword("ab#cd1")}));
  Account at_start(*link_, family_);
  EXPECT_TRUE(at_start.user_file_present());
  ASSERT_TRUE(at_start.LogInFromUserFile());
  EXPECT_EQ(at_start.state(), AccountState::kLoggedIn);
  EXPECT_EQ(at_start.user().Nick, "JoeStart");
  EXPECT_EQ(at_start.user().Pw, "ab-cd1");

  ASSERT_TRUE(WriteUserFile(family_, {"JoeStart", EncipherPassword("wrong1")}));
  EXPECT_FALSE(at_start.LogInFromUserFile());
  EXPECT_EQ(at_start.state(), AccountState::kLoggedOut);
}

TEST_F(AccountTest, SaveAndDeleteTheUserFile) {
  Join(Member("KimSave", "secret1"));
  ASSERT_TRUE(account_->LogIn("KimSave", "secret1"));
  EXPECT_FALSE(account_->user_file_present());
  ASSERT_TRUE(account_->SaveUserFile());
  Account next_run(*link_, family_);
  EXPECT_TRUE(next_run.LogInFromUserFile());
  EXPECT_TRUE(account_->DeleteUserFile());
  EXPECT_FALSE(account_->user_file_present());
  EXPECT_FALSE(next_run.LogInFromUserFile());
}

TEST_F(AccountTest, ProfileTextsLoseDollarAndTilde) {
  Join(Member("LenProf", "secret1"));
  ASSERT_TRUE(account_->LogIn("LenProf", "secret1"));
  club::TInfo14 info;
  info.About = "a$b~c";
  info.WebSite = "len.example";
  info.Skype = "len.skype";
  ASSERT_TRUE(account_->SaveProfile(info));
  EXPECT_EQ(account_->user().Info.About, "a b c");
  EXPECT_EQ(account_->user().Info.WebSite, "len.example");
  EXPECT_EQ(account_->user().Info.Skype, "len.skype");
}

TEST_F(AccountTest, TransfersRefusedBeforeAnyRequest) {
  Join(Member("MoTransfer", "secret1"));
  ASSERT_TRUE(account_->LogIn("MoTransfer", "secret1"));
  EXPECT_EQ(account_->Transfer("IdaLog", 5), club::TransferResult::kNotEnough);
  EXPECT_EQ(account_->Transfer("IdaLog", 0), club::TransferResult::kEmpty);
  account_->user().R04 = 5;  // a balance shown before another computer spent it
  EXPECT_EQ(account_->Transfer("NoSuchNick", 5), club::TransferResult::kNotEnough);
  EXPECT_EQ(account_->user().R04, 0);
}

}  // namespace
}  // namespace brisknot::account
