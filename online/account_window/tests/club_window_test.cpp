#include <unistd.h>

#include <QSpinBox>

#include <algorithm>
#include <chrono>
#include <regex>

#include "online/account_window/club_account_desk.h"
#include "online/account_window/profile_rows.h"
#include "online/account_window/tests/account_window_fixture.h"
#include "online/club/account_requests.h"
#include "online/club/games_requests.h"
#include "online/club/rating_requests.h"
#include "online/club/tests/club_fixture.h"
#include "online/club/tests/sample_member.h"
#include "ui/text/word_text.h"

namespace brisknot::online {
namespace {

using words::MessageId;

// The account window against a real club server on loopback.
class ClubWindowTest : public testing::AccountWindowFixture {
 protected:
  ClubWindowTest() : AccountWindowFixture(desk_) {}
  static void SetUpTestSuite() {
    server_ = std::make_unique<club::testing::ClubServerProcess>();
    ASSERT_TRUE(server_->Start());
  }
  static void TearDownTestSuite() { server_.reset(); }
  void TearDown() override { std::filesystem::remove_all(family_); }

  static club::ClubAddresses Club() { return club::testing::LoopbackClub(server_->http_port()); }
  void Join(const std::string& nick) {
    club::ClubLink link(Club());
    ASSERT_EQ(club::CreateAccount(link, club::testing::SampleMember(nick, "secret1")), club::Created::kCreated);
  }
  // Qels enter the club only as the reward of the account table: a cycle of
  // twenty rated matches, saved as the game saves them and each won by
  // kWin, then the best result of it, worth 25.
  void EarnQels(const std::string& nick) {
    constexpr int kWin = 50;
    club::ClubLink link(Club());
    for (int match = 0; match < 20; ++match) {
      club::GameRecordRead read = club::ReadGameRecord(link, nick, "secret1");
      ASSERT_TRUE(read.ok);
      const club::TQelGame uncharged = read.game;
      const double sum = uncharged.Kon * (uncharged.Rating - uncharged.Kon / 20.0);
      club::TQelGame game = uncharged;
      game.Kon += 1;
      game.KonL = game.Score = 0;
      game.Rating = (sum - 100) / game.Kon + game.Kon / 20.0;
      ASSERT_TRUE(club::SaveGameRecord(link, nick, "secret1", game));
      game.Rating = (sum + kWin) / game.Kon + game.Kon / 20.0;
      if (uncharged.KonL + 1 == 20) {
        game.Best = std::max(game.Best, uncharged.Score + kWin);
        game.Sessions += 1;
      } else {
        game.KonL = uncharged.KonL + 1;
        game.Score = uncharged.Score + kWin;
      }
      ASSERT_TRUE(club::SaveGameRecord(link, nick, "secret1", game));
    }
    club::GameResult result;
    result.gid = club::kGidAccountResults;
    result.nick = nick;
    result.password = "secret1";
    result.city = "Oslo";
    result.country = "Norway";
    result.score = 20 * kWin;
    result.r7 = "M";
    result.r9 = "#";
    result.r10 = "#";
    ASSERT_EQ(club::WriteResult(link, result), 1);
  }
  std::optional<long long> BalanceOf(const std::string& nick) {
    club::ClubLink link(Club());
    return club::ReadBalance(link, nick, "secret1");
  }
  void LogIn(const QString& nick, const QString& password) {
    ShowTab("MyAccountTab");
    Type("AccountNick", nick);
    Type("AccountPassword", password);
    Click("LogInOut");
  }

  static std::unique_ptr<club::testing::ClubServerProcess> server_;
  const std::filesystem::path family_ =
      std::filesystem::temp_directory_path() / ("account_window_" + std::to_string(::getpid()));
  club::ClubLink link_{Club()};
  account::Account account_{link_, family_};
  ClubAccountDesk desk_{account_, link_};
};

std::unique_ptr<club::testing::ClubServerProcess> ClubWindowTest::server_;

TEST_F(ClubWindowTest, CreateSignOutWrongPasswordAndLogIn) {
  Open();
  Type("AccountNick", "WinAnn");
  Type("AccountPassword", "secret1");
  Type("AccountCity", QString::fromUtf16(u"Москва"));
  Type("AccountEMail", "ann@example.org");
  Click("CreateAccount");
  ASSERT_EQ(notices_, QStringList{ui::WordText(MessageId::AccountCreated)});
  EXPECT_EQ(account_.state(), account::AccountState::kLoggedIn);
  EXPECT_EQ(Find<QLineEdit>("AccountCity")->text(), QString::fromUtf16(u"Москва"));
  EXPECT_TRUE(std::regex_match(Find<QLineEdit>("Registration")->text().toStdString(), std::regex(R"(\d\d\.\d\d\.\d{4})")));

  Click("LogInOut");
  EXPECT_EQ(account_.state(), account::AccountState::kLoggedOut);
  LogIn("WinAnn", "secret2");
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::LoginFailed));
  EXPECT_EQ(account_.state(), account::AccountState::kLoggedOut);
  LogIn("WinAnn", "secret1");
  EXPECT_EQ(account_.state(), account::AccountState::kLoggedIn);
  EXPECT_EQ(Find<QLineEdit>("AccountEMail")->text(), "ann@example.org");
  EXPECT_TRUE(Find<QLabel>("ClubMembers")->text().size() > ui::WordText(MessageId::ClubMembers).size());
}

TEST_F(ClubWindowTest, TransfersToAnUnknownNickAndWithTooLittleLeaveTheBalance) {
  Join("WinBob");
  Join("WinCid");
  EarnQels("WinBob");
  Open();
  LogIn("WinBob", "secret1");
  ShowTab("QelsTab");
  EXPECT_TRUE(Find<QLabel>("Balance")->text().startsWith("25 "));
  Transfer("NobodyHere", 5);
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NoSuchClubMember));
  EXPECT_EQ(BalanceOf("WinBob"), 25);

  {
    club::ClubLink link(Club());
    ASSERT_TRUE(club::ChangeBalance(link, "WinBob", "secret1", -23));  // spent elsewhere meanwhile
  }
  Transfer("WinCid", 5);
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NotEnoughQels));
  EXPECT_EQ(BalanceOf("WinBob"), 2);
  EXPECT_EQ(BalanceOf("WinCid"), 0);
  EXPECT_TRUE(Find<QLabel>("Balance")->text().startsWith("2 "));

  Transfer("WinCid", 2);
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::TransferSuccessful));
  EXPECT_EQ(BalanceOf("WinCid"), 2);
  EXPECT_TRUE(Find<QLabel>("Balance")->text().startsWith("0 "));
}

TEST_F(ClubWindowTest, AboutMeAndPresidentComeFromTheClub) {
  Join("WinDan");
  {
    club::ClubLink link(Club());
    club::TInfo14 info;
    info.Name1 = "Dan";
    info.About = "Gin every day";
    info.WebSite = "dan.example.org";
    info.Skype = "dan.skype";
    ASSERT_TRUE(club::SaveProfile(link, "WinDan", "secret1", info));
  }
  Open();
  LogIn("WinDan", "secret1");
  ShowTab("AboutMeTab");
  const auto& rows = Find<ProfileRows>("OwnProfile")->rows();
  ASSERT_EQ(rows.size(), size_t(kProfileFieldCount));
  EXPECT_EQ(rows[int(ProfileField::kName1)].second, "Dan");
  EXPECT_EQ(rows[int(ProfileField::kAbout)].second, "Gin every day");
  EXPECT_EQ(rows[int(ProfileField::kWebSite)].second, "dan.example.org");
  EXPECT_EQ(rows[int(ProfileField::kSkype)].second, "dan.skype");

  club::ClubLink link(Club());
  const club::RatingTop top = club::ReadRatingTop(link);
  ASSERT_TRUE(top.ok);
  ShowTab("PresidentTab");
  EXPECT_TRUE(Find<QLabel>("PresidentNames")->text().contains(QString::fromStdString(top.entries[0].Nick)));
}

TEST_F(ClubWindowTest, ADeadClubSaysNoConnectAtOnce) {
  auto doomed = std::make_unique<club::testing::ClubServerProcess>();
  ASSERT_TRUE(doomed->Start());
  club::ClubLink link(club::testing::LoopbackClub(doomed->http_port()));
  ASSERT_EQ(club::CreateAccount(link, club::testing::SampleMember("WinEve", "secret1")), club::Created::kCreated);
  account::Account account(link, family_);
  ClubAccountDesk desk(account, link);
  AccountWindowHost host{design_, desk, host_.notify, host_.ask, host_.openUrl, host_.editProfile};
  window_ = std::make_unique<TFAcc1>(host);
  window_->show();
  LogIn("WinEve", "secret1");
  ASSERT_EQ(account.state(), account::AccountState::kLoggedIn);

  doomed.reset();  // the port is closed now
  ShowTab("QelsTab");
  const auto start = std::chrono::steady_clock::now();
  Click("RefreshBalance");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(notices_.last(), ui::WordText(MessageId::NoConnectExclaim));
  window_.reset();
}

}  // namespace
}  // namespace brisknot::online
