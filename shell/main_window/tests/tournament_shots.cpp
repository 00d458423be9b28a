// Renders the tournament for looking at it: the lobby with a bot waiting at a
// table, and the relayed table a few moves into the game with a chat line,
// in English, German and Chinese, in window sizes 1 and 3, against the real
// club server: tournament_shots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "net/tests/wait_until.h"
#include "online/account/user_file.h"
#include "online/tour_lobby/tour_lobby.h"
#include "platform/testing/large_screen.h"
#include "resources/runtime/builtin_set.h"
#include "settings/words/words.h"
#include "table/game_table/tests/mouse_player.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tests/program_folder.h"
#include "shell/matches/relay_match.h"
#include "tools/lanbot/tests/tour_club.h"

namespace {

using namespace brisknot;
using net::testing::WaitUntil;

// Upper limit for each wait, 30000 ms, which is 30 seconds.
constexpr int kDeadlineMs = 30000;

// One window of a logged-in member, in a language and a size.
struct Player {
  // Each Player gets its own family folder, and QTemporaryDir removes it when the Player goes out
  // of scope.
  QTemporaryDir folder;
  shell::testing::ScriptedDialogs dialogs;
  shell::testing::RecordedSounds sounds;
  settings::SettingsStore settings;
  // Declared last, so it is destroyed first, before the settings, sounds and dialogs it was built
  // with.
  std::unique_ptr<shell::TForm1> window;

  // Returns false if start-up fails, the club session does not start in time, or the account is
  // not logged in.
  bool Open(lanbot::testing::TourClub& club, words::Language language, settings::WindowSize size) {
    const std::filesystem::path family = folder.path().toStdString();
    const std::filesystem::path program =
        shell::testing::PrepareProgramFolder(family, language, size, club.BaseUrl());
    const std::string nick = club.NewMember("Player");
    // The user file goes in the family folder, not the program folder, with the club's shared test
    // password enciphered.
    account::WriteUserFile(family, {nick, account::EncipherPassword(lanbot::testing::TourClub::kPassword)});
    window = std::make_unique<shell::TForm1>(program, settings, sounds, dialogs,
                                                   resources::ResourceSources{&resources::BuiltInSet(), {}});
    if (!window->StartUp()) return false;
    window->show();
    // The intro is ended only after the session has started, so the menu opens with the account
    // already known.
    if (!WaitUntil([&] { return window->clubSession()->started(); }, kDeadlineMs)) return false;
    window->EndIntro();
    return window->clubSession()->account().logged_in();
  }
};

bool Shoot(lanbot::testing::TourClub& club, const QDir& out, int table, words::Language language,
           settings::WindowSize size) {
  // Set before the window is built, so that window's texts come out in this language.
  words::SetCurrentLanguage(language);
  Player player;
  if (!player.Open(club, language, size)) return false;
  shell::TForm1& window = *player.window;
  // The bot takes seat 1 of this table; the player takes seat 2 below.
  auto bot = club.Bot(club.NewMember("Bot"), table, 1);
  bot->SetTickInterval(std::chrono::milliseconds(150));
  bot->Start();
  if (!WaitUntil([&] { return bot->connection().state() == relay::RelayConnection::State::Connected; },
                 kDeadlineMs)) {
    return false;
  }
  QTest::mouseClick(window.menu()->findChild<QLabel*>("ImTR"), Qt::LeftButton);
  auto* lobby = window.findChild<online::TFTour*>("TFTour");
  if (!lobby) return false;
  // The first three characters of the language code begin each file name, for example
  // "<code>_size<n>.png", prefixed by "lobby_" or "table_".
  const QString code = QString::fromUtf8(words::InfoOf(language).code.data(), 3);
  const QString name = QString("%1_size%2.png").arg(code).arg(int(size));
  lobby->grab().save(out.filePath("lobby_" + name));

  QTest::mouseClick(lobby->SeatButton(table, 2), Qt::LeftButton);
  if (!WaitUntil([&] { return window.screen() == shell::Screen::kTable; }, kDeadlineMs)) return false;
  bot->link().SendChat("Hi! Good luck");
  QTest::keyClicks(window.chatLine(), "Thanks!");
  QTest::keyClick(window.chatLine(), Qt::Key_Return);
  // A few turns, then the table as the player sees it, his clock running.
  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  table::testing::MousePlayCounts counts;
  int turns = 0;
  // turns goes up on each poll that finds LocalTakes, and that poll then acts. When LocalTakes
  // comes round with turns at 3, the predicate stops without acting, after three take-and-discard
  // turns. The wait's result is ignored, so a slow game is still shot.
  WaitUntil(
      [&] {
        const engine::DealState& state = window.game()->state();
        if (state.begun != engine::Begun::Running) return false;
        if (state.phase == engine::Phase::LocalTakes && turns == 3) return true;
        if (state.phase == engine::Phase::LocalTakes) ++turns;
        if (state.phase == engine::Phase::LocalTakes || state.phase == engine::Phase::LocalDiscards) mouse.Act(counts);
        return false;
      },
      kDeadlineMs);
  // Waits until the relay clock shows under 25 seconds so the picture shows it running down; this
  // wait's result is ignored too.
  WaitUntil([&] { return dynamic_cast<shell::RelayMatch&>(*window.match()).link().clock().seconds() < 25; }, kDeadlineMs);
  // The only check before the shot: the window must still be showing the table.
  if (window.screen() != shell::Screen::kTable) return false;
  window.grab().save(out.filePath("table_" + name));
  bot->Stop();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before QApplication and kept for the whole of main.
  const auto screen = brisknot::testing::UseLargeOffscreenScreen();  // size 3 is wider than the platform's own screen
  QApplication application(argc, argv);
  // Pictures go to the first argument, or to the current folder if none is given.
  const QDir out(argc > 1 ? argv[1] : ".");
  lanbot::testing::TourClub club;
  if (!club.Started()) {
    std::fprintf(stderr, "tournament_shots: the club server did not start\n");
    return 1;
  }
  // Incremented before each Shoot, so the six shots use tables 1 to 6, one each, and the failure
  // message names the table that failed.
  int table = 0;
  // Two sizes times three languages makes six shots; the first failure ends the program with exit
  // code 1.
  for (const settings::WindowSize size : {settings::WindowSize::kSmall, settings::WindowSize::kMedium1}) {
    for (const words::Language language : {words::Language::English, words::Language::German, words::Language::Chinese}) {
      if (!Shoot(club, out, ++table, language, size)) {
        std::fprintf(stderr, "tournament_shots: table %d could not be shown\n", table);
        return 1;
      }
    }
  }
  return 0;
}
