/*
 * Runs the whole main window against a club server on loopback and checks the menu's bulletins. It
 * covers the news and chat sirens and how opening them silences them, the tick schedule of the
 * checks at the menu and at the table, a club that never answers, a paused chat, and the start and
 * match reports that the statistics dialog shows. Each test prepares the server and the family
 * folder first, then builds the window with WindowOfClub, which waits for the bulletins to start
 * polling. The tests then call TimerCalTick directly instead of waiting for the timer.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "online/chat_window/chat_window.h"
#include "online/club/club_addresses.h"
#include "online/club/statistics_requests.h"
#include "online/club/tests/club_server_process.h"
#include "online/news/chat_file.h"
#include "online/news/chat_room.h"
#include "online/news/news_file.h"
#include "online/statistics/match_report.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "addons/tests/misbehaving_peer.h"
#include "settings/inifile/settings_reader.h"
#include "shell/menu/menu_bulletins.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "ui/button/qel_cards_button.h"
#include "ui/text/word_text.h"

namespace brisknot::shell::testing {
namespace {

using Clock = std::chrono::steady_clock;
using words::MessageId;

// Every message the tests post is posted as this author.
const news::ChatAuthor kOther{"Boris", "Kyiv", "1-002", 'M'};

// The game at the menu of a real club on loopback, with the news and the
// chat room the test prepared.
class ClubBulletinsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(server_.Start());
    // The base address is kept as a string, so a test can point it at another port before it
    // builds the window.
    base_ = "http://127.0.0.1:" + std::to_string(server_.http_port());
  }
  club::ClubLink& Link() {
    // The link is made on first use from the current base_ and is reused for every later request.
    if (!link_) link_ = std::make_unique<club::ClubLink>(*club::AddressesOf(base_));
    return *link_;
  }
  void Post(const char* text) { ASSERT_TRUE(news::PostChatMessage(Link(), kOther, text, "Gin Rummy")); }
  TForm1& WindowOfClub() {
    // The club's address is written into the family folder, one level above the game's own folder
    // given to the window.
    std::ofstream(Folder() / club::kClubAddressFileName) << base_ << "\n";
    std::filesystem::create_directories(Folder() / "Brisknot");
    window_ = std::make_unique<TForm1>(Folder() / "Brisknot", settings_, sounds_, dialogs_,
                                       resources::ResourceSources{&resources::BuiltInSet(), {}});
    EXPECT_TRUE(window_->StartUp());
    window_->show();
    // The club's start, then the start report, run once the window shows.
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    // The loop waits at most 15 seconds for polling to begin, processing events in 20 ms slices so
    // the start's requests can complete.
    while (!window_->bulletins()->polling() && Clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(window_->bulletins()->polling());
    return *window_;
  }
  // QTest takes a non-const pointer, hence the cast.
  void Click(const QWidget& widget) { QTest::mouseClick(const_cast<QWidget*>(&widget), Qt::LeftButton); }
  club::TQelStat Stats() {
    // A failed read fails the test but still returns whatever stat came back.
    const club::StatsRead read = club::ReadStats(Link(), statistics::kStatisticsGid);
    EXPECT_TRUE(read.ok);
    return read.stat;
  }

  club::testing::ClubServerProcess server_;
  std::string base_;
  std::unique_ptr<club::ClubLink> link_;
};

TEST_F(ClubBulletinsTest, TheSirensCallToTheNewsAndTheChatAndFallSilentOnceOpened) {
  // The club's news is number 42 while the family has seen 41, so the news siren has to call.
  ASSERT_TRUE(platform::WriteFileAtomically(server_.data_dir() / "news.txt", "42\nA new deck of cards.\n"));
  ASSERT_TRUE(news::WriteNewsFile(Folder(), 41));
  // Two messages are posted, so one of them is new to a fresh family.
  Post("first");
  Post("second");  // a fresh family has seen message 1
  TForm1& window = WindowOfClub();
  window.EndIntro();
  MenuBulletins& bulletins = *window.bulletins();
  EXPECT_FALSE(bulletins.panel().isVisible());  // the small menu has no panel
  ASSERT_TRUE(bulletins.newsSiren().isVisible());
  ASSERT_TRUE(bulletins.chatSiren().isVisible());
  EXPECT_TRUE(bulletins.newsSiren().animating());
  EXPECT_TRUE(bulletins.chatSiren().animating());
  EXPECT_EQ(bulletins.newsSiren().toolTip(), ui::WordText(MessageId::QelNewsHint));

  Click(bulletins.newsSiren());
  ASSERT_EQ(dialogs_.opened.size(), 1u);
  // Opening the news asks the dialogs to open the club's news page, records 42 as seen, hides the
  // siren and plays a sound.
  EXPECT_EQ(dialogs_.opened[0].toString().toStdString(), base_ + "/news.html");
  EXPECT_EQ(news::ReadNewsFile(Folder()), 42);
  EXPECT_FALSE(bulletins.newsSiren().isVisible());
  EXPECT_EQ(sounds_.effects.back(), "WOpenFo");

  Click(bulletins.chatSiren());
  chat::TFormChat* chat = bulletins.chatWindow();
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(chat->isVisible());
  EXPECT_FALSE(bulletins.chatSiren().isVisible());
  // Opening the chat records message 2, the last one posted, as seen.
  EXPECT_EQ(news::ReadChatFile(Folder()).last_seen, 2);
  chat->close();
  // Closing the chat window clears the new-message flag.
  EXPECT_FALSE(bulletins.bulletins().chat_new());

  window.EnterMenu();  // a new window size: nothing is checked again
  EXPECT_FALSE(bulletins.newsSiren().isVisible());
  EXPECT_FALSE(bulletins.chatSiren().isVisible());
}

// A new message found at the menu only calls; at the table it opens the chat
// over the match when the player asked for that.
TEST_F(ClubBulletinsTest, ANewMessageCallsAtTheMenuAndOpensTheChatOverTheTable) {
  // The family's chat file starts with nothing seen and the flags this test needs for the chat to
  // open over the table.
  ASSERT_TRUE(news::WriteChatFile(Folder(), {0, false, true}));
  TForm1& window = WindowOfClub();
  window.EndIntro();
  MenuBulletins& bulletins = *window.bulletins();
  EXPECT_FALSE(bulletins.chatSiren().isVisible());
  Post("are you there?");
  // Ninety ticks pass with no chat check, so the message posted just before is not yet found.
  for (int tick = 1; tick <= 90; ++tick) bulletins.TimerCalTick();
  EXPECT_FALSE(bulletins.chatSiren().isVisible());  // the chat is checked at the 91st tick
  bulletins.TimerCalTick();
  EXPECT_TRUE(bulletins.chatSiren().animating());
  // The call comes with its sound.
  EXPECT_EQ(sounds_.effects.back(), "WToMenK");
  EXPECT_TRUE(bulletins.polling()) << "a club that answers is polled on";
  EXPECT_EQ(bulletins.chatWindow(), nullptr);

  // Starting a game moves to the table, where one more tick opens the chat window instead of only
  // calling.
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);
  bulletins.TimerCalTick();
  ASSERT_NE(bulletins.chatWindow(), nullptr);
  EXPECT_TRUE(bulletins.chatWindow()->isVisible());
  bulletins.chatWindow()->close();
  EXPECT_FALSE(bulletins.bulletins().chat_new());
}

TEST_F(ClubBulletinsTest, AClubThatNeverAnsweredIsNotPolledAfterItsFirstCheck) {
  // A port with nothing listening gives a club that never answers.
  base_ = "http://127.0.0.1:" + std::to_string(addons::testing::ClosedPort());
  TForm1& window = WindowOfClub();
  window.EndIntro();
  MenuBulletins& bulletins = *window.bulletins();
  for (int tick = 1; tick <= 3; ++tick) bulletins.TimerCalTick();
  EXPECT_TRUE(bulletins.polling()) << "nothing was asked yet";
  bulletins.TimerCalTick();  // the news is checked at the fourth tick
  // After that single failed check, polling stops.
  EXPECT_FALSE(bulletins.polling());
}

TEST_F(ClubBulletinsTest, APausedChatSaysSoAndOpensNothing) {
  club::testing::ClubServerProcess paused;
  // The pause is appended to the server's configuration before the server starts, so the server
  // reads it at start.
  std::ofstream(paused.data_dir().parent_path() / "club.conf", std::ios::app) << "pause_chat = yes\n";
  ASSERT_TRUE(paused.Start());
  base_ = "http://127.0.0.1:" + std::to_string(paused.http_port());
  TForm1& window = WindowOfClub();
  window.EndIntro();
  const QList<QAction*> actions = window.popup()->actions();
  // The popup's chat action is found by its English text.
  const auto chat = std::find_if(actions.begin(), actions.end(), [](QAction* a) { return a->text() == "Chat"; });
  ASSERT_NE(chat, actions.end());
  ASSERT_TRUE((*chat)->isEnabled());
  (*chat)->trigger();
  // The only notice is that the chat is unavailable, and no chat window is made.
  EXPECT_EQ(dialogs_.notices, std::vector<QString>{ui::WordText(MessageId::ChatUnavailable)});
  EXPECT_EQ(window.bulletins()->chatWindow(), nullptr);
}

TEST_F(ClubBulletinsTest, TheStartAndEveryMatchAreCountedAndTheStatisticsIconShowsThem) {
  TForm1& window = WindowOfClub();
  // The unique start is reported during start-up and is remembered both in the settings and in the
  // ini file written to the game's folder.
  EXPECT_TRUE(window.settings().uniqueStartReported);
  const settings::Settings written =
      settings::ReadSettings(Folder() / "Brisknot" / "Brisknot.ini", {}).settings;
  EXPECT_TRUE(written.uniqueStartReported);
  club::TQelStat stat = Stats();
  // The start is counted once in each of the first two counters.
  EXPECT_EQ(stat.Stat1, 1);
  EXPECT_EQ(stat.Stat2, 1);

  window.EndIntro();
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);
  PlayMatchToTheEnd(window);
  // The match difference is read while still at the table, before the exit.
  const int difference = window.game()->state().match_difference;
  for (auto* button : window.table()->findChildren<button::TQelCardsButton*>()) {
    // Only an enabled "Exit to menu" button is clicked; a disabled button with the same text is
    // skipped.
    if (button->text() == "Exit to menu" && button->isEnabled()) QTest::mouseClick(button, Qt::LeftButton);
  }
  ASSERT_EQ(window.screen(), Screen::kMenu);
  stat = Stats();
  // One computer match and none of the second kind are counted. A positive difference adds to the
  // third counter and a negative one to the fourth; for example, a difference of -3 gives 0 and 3.
  EXPECT_EQ(stat.StatX[0], 1);
  EXPECT_EQ(stat.StatX[1], 0);
  EXPECT_EQ(stat.StatX[2], std::max(difference, 0));
  EXPECT_EQ(stat.StatX[3], std::max(-difference, 0));

  // The statistics icon opens the dialog, whose fifth value shows the one match that was played.
  QTest::mouseClick(window.menu()->findChild<QLabel*>("ImageAdvR3"), Qt::LeftButton);
  auto* statistics = window.findChild<QDialog*>("TFStat");
  ASSERT_NE(statistics, nullptr);
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_EQ(statistics->findChild<QLabel*>("StatValue5")->text(), "1");
  statistics->close();
}

}  // namespace
}  // namespace brisknot::shell::testing
