// Renders the menu with the radio corner (the club server's own station
// playing) and the music player's buttons, in English, German and Chinese,
// in window sizes 1, 3 and 4 (the first whose scale shows them), against the
// real club server:
//   xvfb-run -a -s "-screen 0 1920x1200x24" menu_media_shots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

#include "net/tests/wait_until.h"
#include "online/club/tests/club_server_process.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"
#include "settings/words/words.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tests/program_folder.h"

namespace {

using namespace brisknot;
using net::testing::WaitUntil;

// Starting the real club server, loading the player and tuning the station can take long, so each
// wait gets 30 seconds.
constexpr int kDeadlineMs = 30000;

// Renders one screenshot. A fresh program folder in a temporary directory points at the club
// server's HTTP port. The window is started and waited on until the club session has started and
// the player is in use. The intro is then ended, the radio switched on, and the lamp awaited until
// it shows playing. Any failed step returns false.
bool Shoot(const club::testing::ClubServerProcess& club, const QDir& out, words::Language language,
           settings::WindowSize size) {
  words::SetCurrentLanguage(language);
  QTemporaryDir folder;
  const std::filesystem::path family = folder.path().toStdString();
  const std::filesystem::path program = shell::testing::PrepareProgramFolder(
      family, language, size, "http://127.0.0.1:" + std::to_string(club.http_port()));
  // Copies the server's station list next to the program folder so the radio has a station to
  // play.
  std::filesystem::copy_file(club.data_dir() / "downloads" / "QelRadio.rad", family / "QelRadio.rad");

  shell::testing::ScriptedDialogs dialogs;
  shell::testing::RecordedSounds sounds;
  settings::SettingsStore settings;
  shell::TForm1 window(program, settings, sounds, dialogs,
                             resources::ResourceSources{&resources::BuiltInSet(), resources::LibrarySearchFolders()});
  // A failed start-up leaves nothing to photograph.
  if (!window.StartUp()) return false;
  window.show();
  if (!WaitUntil([&] { return window.clubSession()->started() && window.media()->player().IsUsed(); }, kDeadlineMs))
    return false;
  // Ends the intro so the menu, not the intro, is what gets grabbed.
  window.EndIntro();
  window.media()->radio().Toggle();
  const auto* radio = window.findChild<shell::RadioPicture*>("RadioPicture");
  // The radio picture may be missing; the wait then runs out and the shot fails instead of
  // dereferencing null.
  if (!WaitUntil([&] { return radio && radio->lamp() == shell::RadioPicture::Lamp::kPlaying; }, kDeadlineMs))
    return false;
  const QString code = QString::fromUtf8(words::InfoOf(language).code.data(), 3);
  // Files are named by the language's three-letter code and the window size number.
  return window.grab().save(out.filePath(QString("menu_media_%1_size%2.png").arg(code).arg(int(size))));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? argv[1] : ".");
  // One server process serves every shot; without it no shot can be taken, so the program exits
  // with 1.
  club::testing::ClubServerProcess club;
  if (!club.Start()) {
    std::fprintf(stderr, "menu_media_shots: the club server did not start\n");
    return 1;
  }
  for (const settings::WindowSize size :
       {settings::WindowSize::kSmall, settings::WindowSize::kMedium1, settings::WindowSize::kMedium2}) {
    for (const words::Language language : {words::Language::English, words::Language::German, words::Language::Chinese}) {
      // The first failed shot stops the run with exit code 1.
      if (!Shoot(club, out, language, size)) {
        std::fprintf(stderr, "menu_media_shots: the menu could not be shown\n");
        return 1;
      }
    }
  }
  return 0;
}
