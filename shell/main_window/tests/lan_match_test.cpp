/*
 * Drives the main window as a LAN host or client against a LanBot over the loopback address. The
 * tests check the chat line, a whole match, a match cut off by the client and a connection that
 * never forms. LanWindowTest writes settings with network play on and creates the bot. It scripts
 * the network dialog so that hosting, the bot's join and the real waiting dialog all run inside
 * the new-player click. PlayUntil polls with WaitUntil and makes at most one local move per poll,
 * so the bot's moves arrive between polls through the event loop. Results are checked in the
 * network club file, which must stay apart from the computer club file.
 */
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "net/lan_texts.h"
#include "engine/turns.h"
#include "net/tests/wait_until.h"
#include "net/wait_dialog/wait_dialog.h"
#include "settings/inifile/settings_writer.h"
#include "ui/button/qel_cards_button.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/matches/lan_match.h"
#include "tools/lanbot/lan_bot.h"

namespace brisknot::shell::testing {
namespace {

using engine::Begun;
using engine::Phase;
using net::testing::WaitUntil;

// Each wait gives up after this many milliseconds; the whole-match waits allow three times as
// much, 60000 ms.
constexpr int kDeadlineMs = 20000;

// Reads the whole file as raw bytes, so club files can be compared byte for byte before and after
// a match.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The game window as the host of a LAN game, with a LanBot joining it.
class LanWindowTest : public MainWindowTest {
 protected:
  // The settings are written before any window exists, so the window's start-up finds network play
  // on; the bot gets a tick of 1 ms.
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
    settings::Settings stored;
    stored.networkPlay = true;
    stored.cardFlightSpeed = 6;
    ASSERT_TRUE(settings::WriteSettings(SettingsFile(), stored));
    lanbot::LanBot::Settings bot;
    bot.name = "Bot";
    bot.tick_ms = 1;
    bot_ = std::make_unique<lanbot::LanBot>(bot);
    // The welcome dialog hosts and waits in the real waiting dialog; its
    // "Ok" is pressed as soon as the bot has said hello.
    dialogs_.network = [this](QWidget* parent, net::LanSetUp& lan) -> std::optional<PlayerEntry> {
      // The own name is set before Host, so it is in place by the time the bot joins.
      lan.connection->SetOwnName("Tester");
      // The port actually listened on is read back after Host(0). The bot joins on it, and the
      // interrupted-match test later probes it to see that it is free again.
      if (!lan.connection->Host(0)) return std::nullopt;
      port_ = lan.connection->ListeningPort();
      bot_->Join("127.0.0.1", port_);
      net::TFormWait wait(*lan.connection, lan.waitBackground, parent);
      // The click on Button1 comes from PeerJoined while wait.exec() runs, so the dialog is
      // accepted only once the bot has joined. The lambda captures wait by reference, and wait
      // lives until this dialog function returns.
      QObject::connect(lan.connection, &net::LanConnection::PeerJoined, &wait,
                       [&wait] { QTest::mouseClick(wait.findChild<QPushButton*>("Button1"), Qt::LeftButton); });
      // Because the timer is given the dialog as its context, it does nothing if the dialog is
      // already gone.
      QTimer::singleShot(kDeadlineMs, &wait, &QDialog::reject);  // a failing test does not hang
      // Any result but Accepted, including the deadline's reject, gives no player entry.
      if (wait.exec() != QDialog::Accepted) return std::nullopt;
      return PlayerEntry{"Tester", "abc"};
    };
  }

  // The network club file lies beside Brisknot.clb in the same folder.
  std::filesystem::path NetClubFile() const { return Folder() / "Brisknot.net"; }

  // The table is expected right after the click, so the whole network dialog, waiting included,
  // has finished inside the click handler.
  TForm1& WindowAtTable() {
    TForm1& window = WindowAtMenu();
    QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
    EXPECT_EQ(window.screen(), Screen::kTable);
    return window;
  }

  // The host's player: "To Begin", the moves of the computer player's
  // choices, the next deal and the sum-up, one at a time between the bot's.
  bool PlayUntil(TForm1& window, const std::function<bool()>& done) {
    // done is checked before and after the move, so a condition met by the bot's move or by this
    // one ends the wait at once.
    return WaitUntil(
        [&] {
          if (done()) return true;
          if (window.screen() != Screen::kTable) return false;
          engine::Game& game = *window.game();
          const engine::DealState& state = game.state();
          // Nothing is moved before the table is active or after the match is over; the loop then
          // only waits for the bot or the window.
          if (!state.table_active || state.match_over) return false;
          // Dealt means the deal waits for "To Begin", which only the host's side presses.
          if (state.begun == Begun::Dealt) {
            engine::PressMainButton(game);
          } else if (state.begun == Begun::Running &&
                     (state.phase == Phase::LocalTakes || state.phase == Phase::LocalDiscards)) {
            // One computer-player step per poll, only in the local taking and discarding phases.
            engine::LocalComputerStep(game);
          } else if (state.begun == Begun::Running && state.phase >= Phase::DealEnded) {
            // From DealEnded on, the main button moves to the next deal or to the sum-up.
            engine::PressMainButton(game);
          }
          return done();
        },
        kDeadlineMs * 3);
  }

  // Owned by the fixture; a test resets it to make the client leave mid-match.
  std::unique_ptr<lanbot::LanBot> bot_;
  // Set by the scripted dialog once hosting succeeds; stays 0 if it fails.
  quint16 port_ = 0;
};

// Returns an enabled TQelCardsButton with this caption. A missing button and a disabled one both
// give nullptr.
QPushButton* ButtonReading(QWidget& parent, const QString& caption) {
  for (auto* button : parent.findChildren<button::TQelCardsButton*>()) {
    if (button->text() == caption && button->isEnabled()) return button;
  }
  return nullptr;
}

TEST_F(LanWindowTest, AWholeMatchAgainstTheBotEntersTheNetworkClub) {
  // The computer club is read before the window starts, so the match can be shown not to touch it.
  const std::string computerClub = FileBytes(ClubFile());
  TForm1& window = WindowAtTable();
  ASSERT_NE(window.game(), nullptr);
  EXPECT_EQ(window.game()->state().mode.lan, engine::LanRole::Host);
  EXPECT_EQ(window.game()->state().opponent_name, "Bot");
  // The play timer stays off until the host's player presses "To Begin".
  EXPECT_FALSE(window.match()->playTimer().isActive()) << "the host's player presses \"To Begin\"";
  // ChangeName asks through AskNewPlayer, which records the longest name allowed: 9 here, against
  // 20 for a club member in the renaming test.
  window.ChangeName();
  EXPECT_EQ(dialogs_.longestNameAsked, 9) << "a LAN player's new name keeps to the network's length";

  // The chat line talks to the bot.
  ASSERT_FALSE(window.chatLine()->isHidden());
  ASSERT_FALSE(window.chatSend()->isHidden());
  ASSERT_TRUE(window.chatLine()->isEnabled());
  window.chatLine()->setFocus();
  QTest::keyClicks(window.chatLine(), "Hello, Bot! How are you?");
  // 24 characters are typed but the line keeps 15, so the rest is dropped at the keyboard.
  EXPECT_EQ(window.chatLine()->text(), "Hello, Bot! How");  // 15 characters
  // Return sends the line and clears it.
  QTest::keyClick(window.chatLine(), Qt::Key_Return);
  EXPECT_TRUE(window.chatLine()->text().isEmpty());
  // The text counts as delivered once the bot's chat_heard holds the cut line.
  ASSERT_TRUE(WaitUntil([&] { return bot_->chat_heard().contains("Hello, Bot! How"); }, kDeadlineMs));
  // The bot's greeting arrives with the sound of something arriving.
  EXPECT_TRUE(WaitUntil(
      [&] { return std::find(sounds_.effects.begin(), sounds_.effects.end(), "WToMenK") != sounds_.effects.end(); },
      kDeadlineMs));

  // The host's player plays until the match is over, with the bot moving between polls.
  ASSERT_TRUE(PlayUntil(window, [&] { return window.game()->state().match_over; }));
  const int difference = window.game()->state().match_difference;
  ASSERT_TRUE(WaitUntil([&] { return !bot_->results().empty(); }, kDeadlineMs)) << "the bot follows to the end";
  // The bot's difference is the host's negated, since both sides saw the same match.
  EXPECT_EQ(bot_->results()[0].difference, -difference) << "both tables played the same match";

  QPushButton* exit = ButtonReading(*window.table(), "Exit to menu");
  ASSERT_NE(exit, nullptr);
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_EQ(window.screen(), Screen::kMenu);
  const auto* played = dynamic_cast<const LanMatch*>(window.match());
  ASSERT_NE(played, nullptr);
  // Leaving the table after the match brings the connection back to Idle.
  EXPECT_EQ(played->connection().state(), net::LanConnection::State::Idle);
  EXPECT_TRUE(window.chatLine()->isHidden());

  // The network club file must pass its check before its records are read.
  ASSERT_EQ(club_files::CheckClubFile(NetClubFile()).outcome, club_files::ClubCheck::kSound);
  std::optional<club_files::MemberRecord> record;
  // Stops at the first of slots 1 to 5 that holds "Tester".
  for (int slot = 1; slot <= 5 && !record; ++slot) {
    auto member = club_files::ReadMember(NetClubFile(), slot);
    if (member && member->name == "Tester") record = member;
  }
  ASSERT_TRUE(record) << "the network club keeps the match";
  EXPECT_EQ(record->matchCount, 1);
  EXPECT_EQ(record->cycleScore, difference);
  // The computer club file is unchanged byte for byte, so the match went only into the network
  // club.
  EXPECT_EQ(FileBytes(ClubFile()), computerClub) << "the computer club is not the network game's";
  EXPECT_TRUE(dialogs_.errors.empty());
}

TEST_F(LanWindowTest, ALeavingClientInterruptsTheMatchWithoutTouchingTheClub) {
  // Taken before the window starts; the network club file comes from InstallInitialClubFiles in
  // SetUp.
  const std::string clubBefore = FileBytes(NetClubFile());
  TForm1& window = WindowAtTable();
  // Into the first deal: the bot is gone in the middle of play.
  ASSERT_TRUE(PlayUntil(window, [&] { return window.game()->state().begun == Begun::Running; }));
  // Destroying the bot drops its connection in the middle of the first deal.
  bot_.reset();
  // The window goes back to the menu by itself, driven by the lost connection's event.
  ASSERT_TRUE(WaitUntil([&] { return window.screen() == Screen::kMenu; }, kDeadlineMs));

  // Exactly one error is shown. Its text comes from InterruptedGameText for the host role and
  // begins with the English notice.
  ASSERT_EQ(dialogs_.errors.size(), 1u);
  EXPECT_EQ(dialogs_.errors[0], QString::fromStdString(net::InterruptedGameText(engine::LanRole::Host)));
  EXPECT_TRUE(dialogs_.errors[0].startsWith("Client has interrupted the game!"));
  // "WWrongs" must be among the effects played.
  EXPECT_NE(std::find(sounds_.effects.begin(), sounds_.effects.end(), "WWrongs"), sounds_.effects.end());
  EXPECT_TRUE(window.table()->isHidden());
  EXPECT_FALSE(window.chatLine()->isEnabled());
  // An interrupted match writes nothing to the network club.
  EXPECT_EQ(FileBytes(NetClubFile()), clubBefore);

  // Once the lost line's event is over the listening socket closes: the port is free again.
  QTcpServer probe;
  // Listening is retried until the port is free, because the socket closes only after the lost
  // connection's event has run.
  EXPECT_TRUE(WaitUntil([&] { return probe.listen(QHostAddress::Any, port_); }, kDeadlineMs));
}

// The dialog hosts, nobody joins, and it still returns a player.
TEST_F(LanWindowTest, AConnectionThatIsNotMadeStartsNoMatch) {
  quint16 listened = 0;
  dialogs_.network = [&listened](QWidget*, net::LanSetUp& lan) -> std::optional<PlayerEntry> {
    // The dialog receives these address and port strings in the set-up.
    EXPECT_EQ(lan.address, "127.0.0.1");
    EXPECT_EQ(lan.port, "25666");
    lan.connection->Host(0);  // and nobody comes, yet the dialog says yes
    listened = lan.connection->ListeningPort();
    // These edits are written back into the window's settings, as the checks at the end show.
    lan.address = "10.0.0.9";
    lan.port = "27000";
    return PlayerEntry{"Tester", "abc"};
  };
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  // Without a peer no match starts and the window stays at the menu.
  EXPECT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(window.match(), nullptr);
  // A nonzero port shows that Host did listen.
  ASSERT_NE(listened, 0);
  QTcpServer probe;
  // Listening at once on the same port shows the socket was closed before the click returned.
  EXPECT_TRUE(probe.listen(QHostAddress::Any, listened)) << "the listening socket was closed";
  EXPECT_EQ(window.settings().networkAddress, "10.0.0.9") << "the typed address is remembered";
  EXPECT_EQ(window.settings().networkPort, "27000");
}

TEST_F(LanWindowTest, TheHiddenCodeOnTheSendButtonTurnsTheOpponentsHand) {
  TForm1& window = WindowAtTable();
  // On the own turn the opponent's hand cannot change under the test.
  ASSERT_TRUE(PlayUntil(window, [&] {
    return window.game()->state().begun == Begun::Running && window.game()->state().phase == Phase::LocalTakes;
  }));
  // The grabbed rectangle is hands[0], which the test takes as the opponent's hand.
  const QRect hand = window.table()->Layout().hands[0];
  const QImage faceDown = window.table()->grab(hand).toImage();
  // The digits are typed as key clicks on the send button, not into the chat line.
  QTest::keyClicks(window.chatSend(), "61947");
  const QImage faceUp = window.table()->grab(hand).toImage();
  EXPECT_NE(faceUp, faceDown);
  QTest::keyClicks(window.chatSend(), "61947");
  // A second entry of the same code toggles the hand back to its first look.
  EXPECT_EQ(window.table()->grab(hand).toImage(), faceDown) << "typed again, the hand turns back";
}

TEST_F(LanWindowTest, AsClientTheWindowFollowsTheHostsLead) {
  // This time the bot hosts on a port of its own choosing and the window joins it.
  ASSERT_TRUE(bot_->Host(0));
  dialogs_.network = [this](QWidget* parent, net::LanSetUp& lan) -> std::optional<PlayerEntry> {
    lan.connection->SetOwnName("Tester");
    lan.connection->Join("127.0.0.1", bot_->ListeningPort());
    // Unlike the host's dialog, no click is scripted; the waiting dialog must accept by itself.
    net::TFormWait wait(*lan.connection, lan.waitBackground, parent);  // closes when the host answers
    QTimer::singleShot(kDeadlineMs, &wait, &QDialog::reject);
    if (wait.exec() != QDialog::Accepted) return std::nullopt;
    return PlayerEntry{"Tester", "abc"};
  };
  TForm1& window = WindowAtTable();
  ASSERT_EQ(window.game()->state().mode.lan, engine::LanRole::Client);
  EXPECT_EQ(window.game()->state().opponent_name, "Bot");
  // The chat line is checked only if the deal has not come yet.
  if (window.game()->state().awaiting_deal) {
    EXPECT_FALSE(window.chatLine()->isEnabled()) << "not before the deal";
  }

  // The client waits for the host's deal before the chat line opens.
  ASSERT_TRUE(WaitUntil([&] { return window.game()->state().begun != Begun::NotDealt; }, kDeadlineMs));
  EXPECT_TRUE(window.chatLine()->isEnabled());
  // No enabled "To Begin" button exists on the client's table.
  EXPECT_EQ(ButtonReading(*window.table(), "To Begin"), nullptr) << "the host begins";

  // Only the own moves are made here; the host's player begins, scores and sums up.
  ASSERT_TRUE(WaitUntil(
      [&] {
        // Only the local taking and discarding steps are made here; everything else comes from the
        // bot.
        engine::Game& game = *window.game();
        const engine::DealState& state = game.state();
        if (state.begun == Begun::Running && (state.phase == Phase::LocalTakes || state.phase == Phase::LocalDiscards))
          engine::LocalComputerStep(game);
        // state is a reference, so match_over already reflects the step just taken.
        return state.match_over;
      },
      kDeadlineMs * 3));
  QPushButton* exit = ButtonReading(*window.table(), "Exit to menu");
  ASSERT_NE(exit, nullptr);
  QTest::mouseClick(exit, Qt::LeftButton);
  EXPECT_EQ(window.screen(), Screen::kMenu);
  // The host closing its side after the match raises no interruption error.
  EXPECT_TRUE(dialogs_.errors.empty()) << "the host leaving after the match interrupts nothing";
  bool recorded = false;
  // All 5 slots are scanned; any slot holding "Tester" with one match counts.
  for (int slot = 1; slot <= 5; ++slot) {
    const auto member = club_files::ReadMember(NetClubFile(), slot);
    recorded |= member && member->name == "Tester" && member->matchCount == 1;
  }
  EXPECT_TRUE(recorded);
}

// In a match against the computer both chat controls stay hidden.
TEST_F(MainWindowTest, AgainstTheComputerTheChatLineStaysHidden) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
  ASSERT_EQ(window.screen(), Screen::kTable);
  EXPECT_TRUE(window.chatLine()->isHidden());
  EXPECT_TRUE(window.chatSend()->isHidden());
}

}  // namespace
}  // namespace brisknot::shell::testing
