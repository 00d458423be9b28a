#include <QCheckBox>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dialogs/end_game/end_game_window.h"
#include "history/files/history_folder.h"
#include "shell/matches/match_history.h"
#include "shell/menu/member_labels.h"
#include "online/account/account.h"
#include "online/account/user_file.h"
#include "online/club/account_requests.h"
#include "online/club/club_addresses.h"
#include "online/club/rating_requests.h"
#include "online/club/tests/club_server_process.h"
#include "online/club/tests/sample_member.h"
#include "online/rated_match/rated_play.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tests/modal_script.h"
#include "ui/button/qel_cards_button.h"
#include "ui/text/word_text.h"

namespace brisknot::shell::testing {
namespace {

// Where a history record says what kind of match it was.
constexpr std::size_t kHistoryTypeColumn = 89;
// The deal counter's hint line of a match played as a series of one.
QString SessionLine() { return ui::WordText(words::MessageId::RoundNumberInSession) + " 1 / 1"; }

using account::AccountState;

QPushButton* ButtonReading(QWidget& parent, const QString& caption) {
  for (auto* button : parent.findChildren<button::TQelCardsButton*>())
    if (button->text() == caption && button->isEnabled()) return button;
  return nullptr;
}

// A logged-in member at a real club plays a match for the global rating
// from the menu: the account window, the advance, the match by mouse, the
// settlement, and at a cycle's end the account's result with its reward.
class RatedMatchWindowTest : public MainWindowTest {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<club::testing::ClubServerProcess>();
    ASSERT_TRUE(server_->Start());
  }
  static void TearDownTestSuite() { server_.reset(); }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(server_->http_port()); }

  TForm1& MemberAtMenu(const std::string& nick) {
    link_ = std::make_unique<club::ClubLink>(*club::AddressesOf(Base()));
    EXPECT_EQ(club::CreateAccount(*link_, club::testing::SampleMember(nick, "secret1")), club::Created::kCreated);
    EXPECT_TRUE(account::WriteUserFile(Folder(), {nick, account::EncipherPassword("secret1")}));
    TForm1& window = WindowAtClubMenu(Base());
    window.hide();  // the cards need not fly on a screen nobody sees
    EXPECT_EQ(window.clubSession()->account().state(), AccountState::kLoggedIn);
    return window;
  }

  // Clicks the account's member button and, in the account window that
  // opens, ticks "Play global rating".
  void StartRatedMatch(TForm1& window) {
    ModalScript script({[](QDialog& account) {
      QTest::mouseClick(account.findChild<QCheckBox*>("PlayGlobalRating"), Qt::LeftButton, {}, QPoint(5, 12));
      QTest::keyClick(&account, Qt::Key_Escape);
    }});
    QTest::mouseClick(window.menu()->MemberButton(5), Qt::LeftButton);
    EXPECT_EQ(script.met, QStringList{"TFAcc1"});
  }

  // Chooses "New Player" and answers the question of which match with `answer`.
  QStringList NewPlayerAnswering(TForm1& window, QMessageBox::StandardButton answer) {
    ModalScript script({[answer](QDialog& dialog) {
      QTest::mouseClick(dynamic_cast<QMessageBox&>(dialog).button(answer), Qt::LeftButton);
    }});
    QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
    return script.met;
  }

  static QAction* PopupItem(TForm1& window, const QString& caption) {
    for (QAction* action : window.popup()->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }

  std::vector<std::string> HistoryRecords() const {
    const auto files = history::ListHistoryFiles(ProgramFolder() / kHistoryFolderName);
    return files.empty() ? std::vector<std::string>{} : files.back().records;
  }

  club::TQelGame OnClub(const std::string& nick) const {
    const club::GameRecordRead read = club::ReadGameRecord(*link_, nick, "secret1");
    EXPECT_TRUE(read.ok);
    return read.game;
  }

  static std::unique_ptr<club::testing::ClubServerProcess> server_;
  std::unique_ptr<club::ClubLink> link_;
};

std::unique_ptr<club::testing::ClubServerProcess> RatedMatchWindowTest::server_;

TEST_F(RatedMatchWindowTest, AMatchIsChargedPlayedAndSettledOnTheAccountOnly) {
  TForm1& window = MemberAtMenu("RayTable");
  StartRatedMatch(window);
  ASSERT_EQ(window.screen(), Screen::kTable);
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kRated);
  EXPECT_EQ(std::count(sounds_.effects.begin(), sounds_.effects.end(), "WWrongs"), 0);  // charged at once
  EXPECT_EQ(OnClub("RayTable").Kon, 1);  // charged before the first deal
  EXPECT_NEAR(OnClub("RayTable").Rating, -99.95, 1e-9);

  PlayMatchToTheEnd(window);
  const int difference = window.game()->state().match_difference;
  QTest::mouseClick(ButtonReading(*window.table(), "Exit to menu"), Qt::LeftButton);
  EXPECT_EQ(window.screen(), Screen::kMenu);
  const club::TQelGame settled = OnClub("RayTable");
  EXPECT_EQ(settled.Kon, 1);
  EXPECT_NEAR(settled.Rating, 0.05 + difference, 1e-9);
  EXPECT_EQ(settled.KonL, 1);
  EXPECT_EQ(settled.Score, difference);
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kLoggedIn);
  // The club file knows nothing of it.
  ASSERT_TRUE(std::filesystem::exists(ProgramFolder() / "Brisknot.clb"));
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(club_files::ReadMember(ProgramFolder() / "Brisknot.clb", slot)) << slot;
  EXPECT_TRUE(dialogs_.notices.empty());
  EXPECT_TRUE(dialogs_.questions.empty()) << dialogs_.questions.front().toStdString();  // settled at once
  // The history keeps it as the account's match, under the nick.
  const std::vector<std::string> records = HistoryRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].substr(15, 8), "RayTable");
  EXPECT_EQ(records[0][kHistoryTypeColumn], 'A');
}

// Logged in, the last member button shows the account's record in red,
// in both views, and follows the record after a match; logged out it is
// the club's again.
TEST_F(RatedMatchWindowTest, TheLastMemberButtonIsTheAccountsInRed) {
  TForm1& window = MemberAtMenu("RayButton");
  button::TQelCardsButton* button = window.menu()->MemberButton(5);
  EXPECT_EQ(button->text(), "RayButton" + QString(11, ' ') + "      0         0");
  EXPECT_EQ(button->ColorSB(), button::TColorSB::DRed);
  QTest::mouseClick(ButtonReading(*window.menu(), "Mode"), Qt::LeftButton);
  EXPECT_EQ(button->text(), "RayButton" + QString(11, ' ') + "        0       0");

  StartRatedMatch(window);
  ASSERT_EQ(window.screen(), Screen::kTable);
  PlayMatchToTheEnd(window);
  const int difference = window.game()->state().match_difference;
  QTest::mouseClick(ButtonReading(*window.table(), "Exit to menu"), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kMenu);
  const QString rating = QString::number(std::llround(0.05 + difference)).rightJustified(6);
  EXPECT_EQ(button->text(), "RayButton" + QString(11, ' ') + "        1  " + rating);

  window.clubSession()->account().LogOut();
  const auto view = club_files::MemberListView(settings_.Get().clubTableMode);
  EXPECT_EQ(button->text(), MemberButtonCaptions(window.CurrentClubFile(), view)[4]);
  EXPECT_EQ(button->ColorSB(), button::TColorSB::DNavy);
  // Logged in again, the button reads the record afresh.
  ASSERT_TRUE(window.clubSession()->account().LogIn("RayButton", "secret1"));
  EXPECT_EQ(button->text(), "RayButton" + QString(11, ' ') + "        1  " + rating);
  EXPECT_EQ(button->ColorSB(), button::TColorSB::DRed);
}

// Logged in, "New Player" asks which match: a friendly one (also Enter's
// choice) goes through the welcome dialog into the club as ever, unrated and
// open to a new name.
TEST_F(RatedMatchWindowTest, AFriendlyMatchIsPlayedOffTheRating) {
  TForm1& window = MemberAtMenu("RayFriend");
  ModalScript script({[](QDialog& choice) { QTest::keyClick(&choice, Qt::Key_Return); }});
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  EXPECT_EQ(script.met, QStringList{"MatchChoice"});
  ASSERT_EQ(window.screen(), Screen::kTable);
  EXPECT_EQ(window.table()->Look().local_name, "Tester");
  EXPECT_FALSE(window.table()->findChild<QWidget*>("ImageKon")->toolTip().contains(SessionLine()));
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kLoggedIn);
  EXPECT_FALSE(window.clubSession()->rated().busy());
  EXPECT_TRUE(PopupItem(window, "To change a name")->isEnabled());
  EXPECT_EQ(OnClub("RayFriend").Kon, 0);  // nothing charged
}

// A rated match chosen there sits down under the account's nick at once,
// and the name cannot be changed during it; Cancel plays nothing.
TEST_F(RatedMatchWindowTest, ARatedMatchChosenAtNewPlayerUsesTheNick) {
  TForm1& window = MemberAtMenu("RayNick");
  const std::string nameBefore = settings_.Get().playerName;
  EXPECT_EQ(NewPlayerAnswering(window, QMessageBox::Cancel), QStringList{"MatchChoice"});
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(NewPlayerAnswering(window, QMessageBox::Yes), QStringList{"MatchChoice"});
  ASSERT_EQ(window.screen(), Screen::kTable);
  EXPECT_EQ(window.table()->Look().local_name, "RayNick");
  EXPECT_TRUE(window.table()->findChild<QWidget*>("ImageKon")->toolTip().contains(SessionLine()));
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kRated);
  EXPECT_EQ(OnClub("RayNick").Kon, 1);
  EXPECT_FALSE(PopupItem(window, "To change a name")->isEnabled());
  EXPECT_EQ(settings_.Get().playerName, nameBefore) << "the welcome dialog's name is kept";
}

TEST_F(RatedMatchWindowTest, ClosingTheAccountWindowWithoutTheRatingStartsNoMatch) {
  TForm1& window = MemberAtMenu("RayDeclines");
  ModalScript script({[](QDialog& account) { QTest::keyClick(&account, Qt::Key_Escape); }});
  QTest::mouseClick(window.menu()->MemberButton(5), Qt::LeftButton);
  EXPECT_EQ(script.met, QStringList{"TFAcc1"});
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kLoggedIn);
  EXPECT_EQ(OnClub("RayDeclines").Kon, 0);  // nothing charged
  ASSERT_TRUE(std::filesystem::exists(ProgramFolder() / "Brisknot.clb"));
  for (int slot = 1; slot <= 5; ++slot) EXPECT_FALSE(club_files::ReadMember(ProgramFolder() / "Brisknot.clb", slot)) << slot;
}

TEST_F(RatedMatchWindowTest, AMatchLeftEarlyKeepsItsChargeAndTheAccountFallsBack) {
  TForm1& window = MemberAtMenu("RayLeaves");
  settings_.Change([](settings::Settings& s) { s.computerLevel = settings::ComputerLevel::kExpert; });
  StartRatedMatch(window);
  ASSERT_EQ(window.screen(), Screen::kTable);
  // Rated: the computer plays at Standard whatever was chosen, and gives no hints.
  EXPECT_TRUE(window.table()->findChild<QWidget*>("ImageKon")->toolTip().endsWith("<br>Computer: Standard"));
  EXPECT_FALSE(window.hint().Offered());
  EXPECT_FALSE(window.popup()->actions()[3]->isEnabled());
  window.popup()->actions()[1]->trigger();  // "Exit to menu", answered Yes
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(window.clubSession()->account().state(), AccountState::kLoggedIn);
  EXPECT_FALSE(window.clubSession()->rated().busy());
  const club::TQelGame left = OnClub("RayLeaves");
  EXPECT_EQ(left.Kon, 1);  // lost by the advance
  EXPECT_NEAR(left.Rating, -99.95, 1e-9);
}

TEST_F(RatedMatchWindowTest, TheTwentiethRatedMatchShowsTheAccountsCycleWithItsReward) {
  TForm1& window = MemberAtMenu("RayCycle");
  // Nineteen rated matches of 250 each, played elsewhere on the same account.
  account::Account elsewhere(*link_, Folder() / "elsewhere");
  ASSERT_TRUE(elsewhere.LogIn("RayCycle", "secret1"));
  rated::RatedPlay earlier(*link_, elsewhere);
  const rated::RatedVoice quiet{[] {}, [](int) {}, [](rated::Question) { return false; }};
  for (int match = 1; match < 20; ++match) {
    elsewhere.SetPlayingRated(true);
    ASSERT_TRUE(earlier.Register(quiet));
    ASSERT_TRUE(earlier.End(250, 250 * match, quiet).settlement.settled);
  }
  ASSERT_EQ(OnClub("RayCycle").KonL, 19);

  StartRatedMatch(window);
  ASSERT_EQ(window.screen(), Screen::kTable);
  // The deal counter counts the account's matches, this one included.
  EXPECT_TRUE(window.table()->findChild<QWidget*>("ImageKon")->toolTip().contains(
      ui::WordText(words::MessageId::TotalGames) + " 20<br>"));
  PlayMatchToTheEnd(window);
  const int general = window.game()->state().general_score_now;
  EXPECT_EQ(general, 250 * 19 + window.game()->state().match_difference);

  dialogs::CycleOutcome shown;
  QString caption;
  ModalScript script({[&](QDialog& dialog) {
    const auto& end = dynamic_cast<dialogs::TFormEndGame&>(dialog);
    caption = end.scene().rows[3].text;
    shown.result = end.scene().rows[2].text == QString("Result: %1").arg(general) ? general : 0;
    shown.place = end.scene().medalPlace;
    shown.reward = end.scene().reward ? end.scene().reward->amount.text.toInt() : 0;
    QTest::keyClick(&dialog, Qt::Key_Escape);
  }});
  QTest::mouseClick(ButtonReading(*window.table(), "Exit to menu"), Qt::LeftButton);
  EXPECT_EQ(script.met, QStringList{"TFormEndGame"});
  EXPECT_EQ(caption, "You become the Vice-President of the order!");
  EXPECT_EQ(shown.result, general);
  EXPECT_EQ(shown.place, 1);
  EXPECT_EQ(shown.reward, 25);
  const club::TQelGame after = OnClub("RayCycle");
  EXPECT_EQ(after.KonL, 0);
  EXPECT_EQ(after.Sessions, 1);
  EXPECT_EQ(after.Best, general);
  EXPECT_EQ(window.screen(), Screen::kMenu);
}

}  // namespace
}  // namespace brisknot::shell::testing
