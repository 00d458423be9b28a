#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "history/files/history_file.h"
#include "net/tests/wait_until.h"
#include "online/account/user_file.h"
#include "online/club/club_addresses.h"
#include "online/club/tournament_requests.h"
#include "wire/protocol/relay_record.h"
#include "online/tour_lobby/tour_lobby.h"
#include "platform/atomic_file.h"
#include "resources/runtime/builtin_set.h"
#include "table/game_table/tests/mouse_player.h"
#include "ui/button/qel_cards_button.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tests/modal_script.h"
#include "shell/matches/relay_match.h"
#include "tools/lanbot/tests/splitting_proxy.h"
#include "tools/lanbot/tests/tour_club.h"
#include "ui/text/word_text.h"

namespace brisknot::shell::testing {
namespace {

using engine::Phase;
using lanbot::testing::TourClub;
using net::testing::WaitUntil;
using relay::Ending;
using words::MessageId;

constexpr int kDeadlineMs = 30000;

// The game window of a member logged in to a real club, with bots at its tables.
class TournamentWindowTest : public MainWindowTest {
 protected:
  static void SetUpTestSuite() { club_ = new TourClub; }
  static void TearDownTestSuite() {
    delete club_;
    club_ = nullptr;
  }

  TForm1& LoggedInWindowAtMenu(std::string nick = {}) {
    EXPECT_TRUE(club_->Started());
    nick_ = nick.empty() ? club_->NewMember("Player") : club_->NewMemberNamed(nick);
    if (nick_.empty()) nick_ = nick;  // that member is there already
    EXPECT_TRUE(account::WriteUserFile(Folder(), {nick_, account::EncipherPassword(TourClub::kPassword)}));
    std::ofstream(Folder() / club::kClubAddressFileName) << club_->BaseUrl() << "\n";
    // The program's folder inside the family folder, which names the club.
    std::filesystem::create_directories(ProgramFolder());
    dialogs_.notices.clear();
    dialogs_.errors.clear();
    window_ = std::make_unique<TForm1>(ProgramFolder(), settings_, sounds_, dialogs_,
                                       resources::ResourceSources{&resources::BuiltInSet(), {}});
    TForm1& window = *window_;
    EXPECT_TRUE(window.StartUp());
    window.show();
    EXPECT_TRUE(WaitUntil([&] { return window.clubSession()->started(); }, kDeadlineMs));
    window.EndIntro();
    EXPECT_TRUE(window.clubSession()->account().logged_in());
    return window;
  }

  std::filesystem::path ProgramFolder() const { return Folder() / "Brisknot"; }

  // The lobby the window shows now (one closed a moment ago may not be gone yet).
  static online::TFTour* ShownLobby(TForm1& window) {
    for (auto* lobby : window.findChildren<online::TFTour*>("TFTour")) {
      if (lobby->isVisible()) return lobby;
    }
    return nullptr;
  }
  static online::TFTour* OpenLobby(TForm1& window) {
    QTest::mouseClick(window.menu()->findChild<QLabel*>("ImTR"), Qt::LeftButton);
    return ShownLobby(window);
  }

  // The operator types the relay's address of his own, then takes the seat.
  static void TakeSeatAt(online::TFTour& lobby, const char* relayAddress, int table, int seat) {
    auto* address = lobby.findChild<QLineEdit*>("TourOperatorAddress");
    ASSERT_NE(address, nullptr);
    address->clear();
    QTest::keyClicks(address, relayAddress);
    QTest::mouseClick(lobby.SeatButton(table, seat), Qt::LeftButton);
  }

  std::unique_ptr<lanbot::TourBot> BotWaitingAt(int table) {
    auto bot = club_->Bot(club_->NewMember("Bot"), table, 1);
    bot->Start();
    EXPECT_TRUE(WaitUntil([&] { return bot->connection().state() == relay::RelayConnection::State::Connected; },
                          kDeadlineMs));
    return bot;
  }

  // The window takes the seat across the waiting bot; the game is on the table.
  void SitDownAcross(TForm1& window, int table) {
    online::TFTour* lobby = OpenLobby(window);
    ASSERT_NE(lobby, nullptr);
    QTest::mouseClick(lobby->SeatButton(table, 2), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return window.screen() == Screen::kTable; }, kDeadlineMs));
  }

  // The second seat follows the bot's "To Begin" and confirmations; it
  // clicks only when its own move is due (or to confirm a dead deal).
  static bool PlayMatchByMouse(TForm1& window) {
    table::testing::MousePlayer mouse(*window.table(), *window.game());
    table::testing::MousePlayCounts counts;
    return WaitUntil(
        [&] {
          const engine::DealState& state = window.game()->state();
          if (state.match_over) return true;
          const bool own_move = state.begun == engine::Begun::Running &&
                                (state.phase == Phase::LocalTakes || state.phase == Phase::LocalDiscards);
          if (own_move || (state.phase == Phase::DealEnded && state.dead_deal)) mouse.Act(counts);
          return false;
        },
        4 * kDeadlineMs);
  }

  // The first seat begins, confirms and deals on; it sums the match up and
  // stops there.
  static bool PlayFirstSeatByMouse(TForm1& window) {
    table::testing::MousePlayer mouse(*window.table(), *window.game());
    table::testing::MousePlayCounts counts;
    int next_deal_asked = 0;
    return WaitUntil(
        [&] {
          const engine::DealState& state = window.game()->state();
          if (state.match_over) return true;
          if (state.phase == Phase::DealScored && state.begun == engine::Begun::Running) {
            // The next deal comes from the relay, once asked for.
            if (next_deal_asked != state.deal_counter) {
              next_deal_asked = state.deal_counter;
              mouse.PressMain();
            }
            return false;
          }
          const bool running = state.begun == engine::Begun::Running;
          const bool own_step = state.begun == engine::Begun::Dealt ||
                                (running && (state.phase == Phase::LocalTakes || state.phase == Phase::LocalDiscards ||
                                             state.phase == Phase::DealEnded || state.phase == Phase::MatchDecided));
          if (own_step) mouse.Act(counts);
          return false;
        },
        4 * kDeadlineMs);
  }

  // What the table still offers: the captions of its enabled buttons.
  static QStringList EnabledButtonTexts(QWidget& table) {
    QStringList texts;
    for (auto* button : table.findChildren<button::TQelCardsButton*>()) {
      if (button->isVisible() && button->isEnabled()) texts << button->text();
    }
    return texts;
  }

  // The last match of the window's history, as its file keeps it.
  std::string LastHistoryRecord() const {
    const auto records = history::ReadHistoryRecords(
        platform::ReadWholeFile(history::HistoryFilePath(ProgramFolder() / "History", 1)).value_or(""));
    return records && !records->empty() ? records->back() : std::string();
  }

  static TourClub* club_;
  std::string nick_;
};
TourClub* TournamentWindowTest::club_ = nullptr;

RelayMatch& RelayedMatch(TForm1& window) { return dynamic_cast<RelayMatch&>(*window.match()); }

TEST_F(TournamentWindowTest, TheLobbyTakesASeatAgainstABotAndTheMatchIsPlayedByMouse) {
  TForm1& window = LoggedInWindowAtMenu();
  const auto bot = BotWaitingAt(8);
  sounds_.effects.clear();
  ASSERT_NO_FATAL_FAILURE(SitDownAcross(window, 8));
  ASSERT_FALSE(sounds_.effects.empty());
  EXPECT_EQ(sounds_.effects.front(), "WOpenFo") << "the lobby opens with the window sound";
  EXPECT_EQ(window.game()->state().table.variant, engine::RulesVariant::Straight);
  // A tournament game counts the games played, this one included, and its series of one.
  const QString counterHint = window.table()->findChild<QWidget*>("ImageKon")->toolTip();
  EXPECT_TRUE(counterHint.contains(ui::WordText(MessageId::TotalGames) + " " +
                                   QString::number(RelayedMatch(window).standingBefore().Kon + 1) + "<br>"))
      << counterHint.toStdString();
  EXPECT_TRUE(window.table()->findChild<QWidget*>("ImageKon")->toolTip().endsWith(
      ui::WordText(MessageId::RoundNumberInSession) + " 1 / 1"));
  // Both players' pictures lie beside the history (no photo at this club:
  // the stand-ins), and the opponent's banner shows the opponent's.
  const QString opponent = QString::fromStdString(window.game()->state().opponent_name);
  for (const QString& nick : {opponent, QString::fromStdString(nick_)}) {
    const QImage picture(QString::fromStdString((ProgramFolder() / "History" / (nick + ".bmp").toStdString()).string()));
    EXPECT_EQ(picture.size(), QSize(200, 250)) << nick.toStdString();
  }
  const QPoint banner = window.table()->Layout().names[0].center();
  QWidget* under = window.table()->childAt(banner);
  ASSERT_NE(under, nullptr);
  QHelpEvent hover(QEvent::ToolTip, under->mapFrom(window.table(), banner), window.table()->mapToGlobal(banner));
  QApplication::sendEvent(under, &hover);
  EXPECT_TRUE(QToolTip::text().contains("/" + opponent + ".bmp")) << QToolTip::text().toStdString();

  // "General score" counts the game in the tournament's standing: no cycle, no rating yet.
  QStringList values;
  ModalScript script({[&](QDialog& dialog) {
    for (int i = 1; i <= 7; ++i) values << dialog.findChild<QLabel*>(QString("CountValue%1").arg(i))->text();
    QTest::mouseClick(dialog.findChild<QPushButton*>("CountOk"), Qt::LeftButton);
  }});
  window.popup()->actions()[0]->trigger();
  ASSERT_EQ(script.met, QStringList{"TFormCount"});
  const club::TQelClient& standing = RelayedMatch(window).standingBefore();
  EXPECT_EQ(values, (QStringList{QString::number(standing.Kon + 1), "-", QString::number(standing.Score), "0",
                                 QString::number(standing.Score), QString::number(standing.Rating), "?"}));

  ASSERT_TRUE(PlayMatchByMouse(window));
  ASSERT_TRUE(WaitUntil([&] { return !bot->results().empty(); }, kDeadlineMs));
  const int difference = window.game()->state().match_difference;
  EXPECT_EQ(difference, -bot->results()[0].difference);
  EXPECT_FALSE(window.chatLine()->isEnabled()) << "the chat ends with the match";
  // The club records the game once the relay has read its result.
  ASSERT_TRUE(WaitUntil([&] { return club_->TourScore(nick_) == difference; }, kDeadlineMs));

  // "Exit to menu": the match's record, then the lobby again.
  table::testing::MousePlayer(*window.table(), *window.game()).PressSecond();
  EXPECT_EQ(window.screen(), Screen::kMenu);
  ASSERT_FALSE(dialogs_.notices.empty());
  EXPECT_TRUE(dialogs_.notices.back().startsWith(ui::WordText(MessageId::Result) + QString::number(difference) + "\n"))
      << qPrintable(dialogs_.notices.back());
  const std::string record = LastHistoryRecord();
  ASSERT_GE(record.size(), 90u);
  EXPECT_EQ(record[89], 'T') << "a tournament game";
  EXPECT_NE(record.find(nick_ + "/"), std::string::npos) << record;
  online::TFTour* again = ShownLobby(window);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->own().Score, difference) << "the lobby shows the new score";
  EXPECT_EQ(again->own().Kon, 1);
}

// The window in the first seat sums up a match it won or lost and leaves
// the table at once: the partner sees the match's end, not a player who ran
// away, and the standings keep what was played.
TEST_F(TournamentWindowTest, AMatchSummedUpAndLeftAtOnceKeepsItsResult) {
  TForm1& window = LoggedInWindowAtMenu();
  online::TFTour* lobby = OpenLobby(window);
  ASSERT_NE(lobby, nullptr);
  QTest::mouseClick(lobby->SeatButton(4, 1), Qt::LeftButton);
  const std::string partner = club_->NewMember("Partner");
  const auto bot = club_->Bot(partner, 4, 2);
  bot->Start();
  ASSERT_TRUE(WaitUntil([&] { return window.screen() == Screen::kTable; }, kDeadlineMs));
  EXPECT_EQ(window.game()->state().opponent_name, partner);
  ASSERT_TRUE(PlayFirstSeatByMouse(window));
  const int difference = window.game()->state().match_difference;
  table::testing::MousePlayer(*window.table(), *window.game()).PressSecond();  // "Exit to menu" at once
  ASSERT_TRUE(WaitUntil([&] { return !bot->results().empty() || !bot->endings().empty(); }, kDeadlineMs));
  EXPECT_TRUE(bot->endings().empty()) << "the partner saw the match end";
  ASSERT_EQ(bot->results().size(), 1u);
  EXPECT_EQ(bot->results()[0].difference, -difference);
  EXPECT_TRUE(WaitUntil([&] { return club_->TourScore(nick_) == difference; }, kDeadlineMs));
  EXPECT_TRUE(WaitUntil([&] { return club_->TourScore(partner) == -difference; }, kDeadlineMs));
}

// How a game can break off, seen from the window in the second seat: the
// message, a stopped table, and "Exit to menu" leads to the lobby again.
TEST_F(TournamentWindowTest, AGameBrokenOffStopsTheTableUntilExitToMenuLeadsToTheLobby) {
  struct Case {
    const char* name;
    int table;
    std::function<void(TForm1&, lanbot::TourBot&)> before;  // before the seat is taken
    std::function<void(TForm1&, lanbot::TourBot&)> at_table;  // once the match is on the table
    QString message_start, message_end;
    std::vector<Ending> bot_sees;  // empty: the bot is gone
    Phase stopped_in;
  };
  const QString won = "\n" + ui::WordText(MessageId::YouWon);
  const auto still_bot_runs_out = [](TForm1&, lanbot::TourBot& bot) {
    bot.SetTickInterval(std::chrono::hours(1));
    bot.link().SetClockTick(std::chrono::milliseconds(5));
  };
  const Case cases[] = {
      {"the bot leaves the game", 1, {}, [](TForm1&, lanbot::TourBot& bot) { bot.Stop(); },
       ui::WordText(MessageId::OnlinePlayer), ui::WordText(MessageId::InterruptedTheGame) + won, {},
       Phase::MatchClosed},
      {"the bot's connection drops", 2, {},
       [](TForm1&, lanbot::TourBot& bot) {
         bot.connection().Close();
         bot.Stop();
       },
       ui::WordText(MessageId::OnlinePlayer), ui::WordText(MessageId::InterruptedTheGame) + won, {},
       Phase::MatchClosed},
      {"the bot's clock runs out", 3, still_bot_runs_out, {}, ui::WordText(MessageId::TimeUpPlayer),
       ui::WordText(MessageId::TimeIsUp) + won, {Ending::OwnTimeOut}, Phase::MatchClosed},
      {"the own clock runs out", 4,
       {}, [](TForm1& window, lanbot::TourBot&) { RelayedMatch(window).link().SetClockTick(std::chrono::milliseconds(5)); },
       ui::WordText(MessageId::YourTimeIsUp), "\n" + ui::WordText(MessageId::YouLose), {Ending::OpponentTimedOut},
       Phase::Stopped},
  };
  for (const Case& c : cases) {
    TForm1& window = LoggedInWindowAtMenu();
    const auto bot = BotWaitingAt(c.table);
    if (c.before) c.before(window, *bot);
    ASSERT_NO_FATAL_FAILURE(SitDownAcross(window, c.table)) << c.name;
    if (c.at_table) c.at_table(window, *bot);
    ASSERT_TRUE(WaitUntil([&] { return window.game()->state().match_over; }, kDeadlineMs)) << c.name;
    EXPECT_EQ(window.screen(), Screen::kTable) << c.name;
    EXPECT_EQ(window.game()->state().phase, c.stopped_in) << c.name;
    EXPECT_EQ(EnabledButtonTexts(*window.table()), QStringList{ui::WordText(MessageId::ExitToMenu)}) << c.name;
    EXPECT_FALSE(window.chatLine()->isEnabled()) << c.name;
    EXPECT_EQ(ShownLobby(window), nullptr) << c.name;
    ASSERT_FALSE(dialogs_.notices.empty()) << c.name;
    const QString& message = dialogs_.notices.front();
    EXPECT_TRUE(message.startsWith(c.message_start) && message.endsWith(c.message_end))
        << c.name << ": " << qPrintable(message);
    if (!c.bot_sees.empty()) {
      ASSERT_TRUE(WaitUntil([&] { return !bot->endings().empty(); }, kDeadlineMs)) << c.name;
      EXPECT_EQ(bot->endings(), c.bot_sees) << c.name;
    }
    table::testing::MousePlayer(*window.table(), *window.game()).PressSecond();
    EXPECT_EQ(window.screen(), Screen::kMenu) << c.name;
    EXPECT_NE(ShownLobby(window), nullptr) << c.name;
    ASSERT_GE(LastHistoryRecord().size(), 90u) << c.name;
    EXPECT_EQ(LastHistoryRecord()[89], 'T') << c.name;
    bot->Stop();
    ShownLobby(window)->close();
  }
}

// A relay that says the partner went before any deal: the seat is given
// up and the player stays in the lobby, with nothing won.
class PartnerGoneRelay : public QObject {
 public:
  bool Listen(const QString& address, int port) {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* seat = server_.nextPendingConnection();
      connect(seat, &QTcpSocket::readyRead, seat, [seat] {
        if (seat->bytesAvailable() < static_cast<qint64>(protocol::relay::kRecordBytes)) return;
        seat->readAll();
        seat->write(QByteArray::fromStdString(protocol::relay::Frame("a", 2)));
      });
    });
    return server_.listen(QHostAddress(address), static_cast<quint16>(port));
  }

 private:
  QTcpServer server_;
};

TEST_F(TournamentWindowTest, APartnerWhoGoesBeforeTheFirstDealLeavesThePlayerInTheLobbyWithNoWin) {
  constexpr int kTable = 5;
  // The operator's account may send its seat to a relay of its own address.
  TForm1& window = LoggedInWindowAtMenu(std::string(online::TFTour::kOperatorNick));
  PartnerGoneRelay relay;
  ASSERT_TRUE(relay.Listen("127.0.0.2", club_->RelayPort(kTable)));
  online::TFTour* lobby = OpenLobby(window);
  ASSERT_NE(lobby, nullptr);
  ASSERT_NO_FATAL_FAILURE(TakeSeatAt(*lobby, "127.0.0.2", kTable, 1));
  ASSERT_TRUE(lobby->held().Any());
  ASSERT_TRUE(WaitUntil([&] { return !lobby->held().Any(); }, kDeadlineMs));
  EXPECT_TRUE(lobby->isVisible());
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_TRUE(dialogs_.notices.empty()) << qPrintable(dialogs_.notices.front());
  EXPECT_TRUE(dialogs_.errors.empty());
  EXPECT_EQ(lobby->SeatButton(kTable, 1)->text(), ui::WordText(MessageId::TakeThePlaceOf));
  club::ClubLink link(*club::AddressesOf(club_->BaseUrl()));
  EXPECT_EQ(club::ReadSeat(link, kTable, 1).client.Nick, "X") << "the seat is free on the server";
}

TEST_F(TournamentWindowTest, ARelayThatSplitsAndJoinsRecordsChangesNothing) {
  constexpr int kTable = 6;
  // The operator's seat goes through a proxy at an address of its own.
  TForm1& window = LoggedInWindowAtMenu(std::string(online::TFTour::kOperatorNick));
  const quint16 relay_port = static_cast<quint16>(club_->RelayPort(kTable));
  lanbot::testing::SplittingProxy proxy(relay_port, 17, QHostAddress("127.0.0.2"), relay_port);
  ASSERT_EQ(proxy.port(), relay_port);
  const auto bot = BotWaitingAt(kTable);
  bot->SetTickInterval(std::chrono::milliseconds(0));  // records close enough to join
  online::TFTour* lobby = OpenLobby(window);
  ASSERT_NE(lobby, nullptr);
  ASSERT_NO_FATAL_FAILURE(TakeSeatAt(*lobby, "127.0.0.2", kTable, 2));
  ASSERT_TRUE(WaitUntil([&] { return window.screen() == Screen::kTable; }, kDeadlineMs));
  EXPECT_EQ(window.game()->state().table.variant, engine::RulesVariant::Oklahoma);
  ASSERT_TRUE(PlayMatchByMouse(window));
  ASSERT_TRUE(WaitUntil([&] { return !bot->results().empty(); }, kDeadlineMs));
  EXPECT_EQ(window.game()->state().match_difference, -bot->results()[0].difference);
  EXPECT_EQ(window.game()->state().deal_counter, bot->results()[0].deals);
  EXPECT_GT(proxy.splits(), 0);
  EXPECT_GT(proxy.joins(), 0);
}

}  // namespace
}  // namespace brisknot::shell::testing
