// Brisknot: gin rummy against the computer, over the network and in the club.

#include <QApplication>

#include <malloc.h>

#include "app/club_service_addresses.h"
#include "app/program_icon.h"
#include "app/qt_translations.h"
#include "ui/notice_box/notice_box.h"
#include "media/audio_library.h"
#include "media/game_sounds.h"
#include "online/club/club_addresses.h"
#include "platform/paths.h"
#include "app/program_dialogs.h"
#include "addons/addon_downloads.h"
#include "settings/store/settings_store.h"
#include "shell/main_window/main_window.h"
#include "ui/button_style/button_style.h"
#include "ui/hint_balloon/hint_balloon.h"
#include "resources/runtime/builtin_set.h"
#include "resources/runtime/library_search.h"

int main(int argc, char** argv) {
  using namespace brisknot;
  // Window-sized pictures come and go: each gets pages of its own, handed back
  // when it goes, instead of heap that glibc would keep (it otherwise raises
  // this threshold to the largest picture freed).
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  // The audio backend is chosen before the application exists.
  media::PrepareAudioBackend();
  // The menu's lamps step fifty times a second. Over shared memory each step
  // first waits for the X server to have read the last one (a round trip and
  // a thread woken for it); their few pixels go cheaper through the socket.
  // The X connection reads this once, as it opens; programs the game starts
  // (a browser, a help page) do not inherit it. A player's own setting stands.
  const bool chooseSocketPixels = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (chooseSocketPixels) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication application(argc, argv);
  if (chooseSocketPixels) qunsetenv("QT_XCB_NO_MITSHM");
  application.setApplicationName("brisknot");
  application.setDesktopFileName("brisknot");
  application.setWindowIcon(app::ProgramIcon(QCoreApplication::applicationDirPath().toStdString()));

  const auto folders = platform::FindProgramFolders();
  if (!folders) {
    dialogs::ShowError(nullptr, "Error of disk writing!");
    return 1;
  }
  const resources::ResourceSources sources{&resources::BuiltInSet(), resources::LibrarySearchFolders()};
  // The club the player uses: the one ClubAddress.txt names, else the built-in one.
  const club::ClubAddresses clubAddresses = club::ChooseClubAddresses(folders->family);
  settings::SettingsStore settings(app::StoredServiceAddresses(clubAddresses));
  media::AudioLibrary audio;
  media::GameSounds sounds(audio, sources, [&settings] { return settings.Get().soundOn; });
  app::ProgramDialogs dialogs(settings, sources);
  const ui::ButtonStyleFollower buttonStyle(settings);
  const ui::HintBalloons hints;
  addons::AddonDownloads downloads(club::HttpBase(clubAddresses), *folders);
  shell::TForm1 window(folders->program, settings, sounds, dialogs, sources);
  window.OfferAddonDownloads(downloads);
  if (!window.StartUp()) return 1;
  const app::QtTranslations qtTexts;  // the start-up has read the language
  window.show();
  return application.exec();
}
