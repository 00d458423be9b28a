#pragma once

#include <QContextMenuEvent>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dialogs/options_dialog/addon_services.h"
#include "engine/game.h"
#include "media/sound_output.h"
#include "resources/runtime/resource_sources.h"
#include "settings/inifile/settings.h"
#include "settings/store/settings_store.h"
#include "settings/words/relabel.h"
#include "shell/main_window/chat_line.h"
#include "shell/main_window/match_view.h"
#include "shell/main_window/screen_pictures.h"
#include "shell/main_window/screen_stack.h"
#include "shell/main_window/timer_while_seen.h"
#include "shell/main_window/worn_cursors.h"
#include "shell/matches/deal_recording.h"
#include "shell/matches/lan_match.h"
#include "shell/matches/match.h"
#include "shell/matches/move_hint.h"
#include "shell/menu/menu_media.h"
#include "shell/openings/popup_menu.h"
#include "shell/openings/program_context.h"
#include "shell/session/club_session.h"
#include "shell/session/club_start_up.h"
#include "shell/session/window_dialogs.h"
#include "table/game_table/table_screen.h"

namespace brisknot::addons {
class AddonDownloads;
}

namespace brisknot::shell {

class MenuBulletins;
class StatisticsDial;

// The main loop's pace on the intro and menu; a match plays at its own.
inline constexpr int kMenuInterval = 20;

// What start-up makes once the window shows: the online club and the
// account, the radio, music and tune, the news and chat sirens with the
// statistics dial, and the add-on downloads the program offers.
struct StartedServices {
  std::unique_ptr<ClubSession> club;
  std::unique_ptr<MenuMedia> media;
  MenuBulletins* bulletins = nullptr;  // owned by the window
  StatisticsDial* dial = nullptr;      // owned by the menu's dial face
  addons::AddonDownloads* downloads = nullptr;
};

// The main window: start-up, the intro, the menu, the table, the main loop
// and the orderly end of the program.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // The window reads the settings from the file into `settings` at start-up
  // and follows every later change of them.
  TForm1(std::filesystem::path programFolder, settings::SettingsStore& settings, media::SoundOutput& sounds,
         WindowDialogs& dialogs, resources::ResourceSources sources, QWidget* parent = nullptr);
  ~TForm1() override;

  // The second half of start-up: settings, club files, pictures, captions.
  // False when a club file is missing or damaged: the error has been shown
  // and the program must end without writing the settings.
  bool StartUp();

  void EndIntro();
  void EnterMenu();
  // One tick of the main loop.
  void Timer1Timer();
  void QuitToMenu();
  void FinishMatch();
  // Renames the player at the table (popup "To change a name").
  void ChangeName();
  void TouchEffect();
  // The options' download buttons fetch through these from now on.
  void OfferAddonDownloads(addons::AddonDownloads& downloads) { started_.downloads = &downloads; }
  // Opens the welcome dialog for a member slot (1 to 5) or a new player (6).
  void ChooseMember(int slot);

  Screen screen() const { return screens_.shown; }
  const engine::Game* game() const { return match_ ? &match_->game() : nullptr; }
  // The running match, or the last one.
  Match* match() const { return match_.get(); }
  engine::Game* game() { return match_ ? &match_->game() : nullptr; }
  MenuScreen* menu() const { return screens_.menu; }
  IntroScreen* intro() const { return screens_.intro; }
  table::TableScreen* table() const { return screens_.table; }
  const QTimer& timer1() const { return timer1_; }
  const settings::Settings& settings() const { return context_.settings(); }
  const layout::WindowScale& scale() const { return pictures_.scale; }
  QMenu* popup() const { return popup_; }
  const MoveHint& hint() const { return *hint_; }
  std::filesystem::path CurrentClubFile() const { return context_.CurrentClubFile(); }
  // The chat line (Edit1) and its send button (BitBtn1) of a network game.
  QLineEdit* chatLine() const { return chat_->line(); }
  // The online club and the account; made by StartUp.
  ClubSession* clubSession() const { return started_.club.get(); }
  // The radio, the music player and the menu tune; made by StartUp.
  MenuMedia* media() const { return started_.media.get(); }
  QPushButton* chatSend() const { return chat_->send(); }
  // The news and chat sirens and the statistics dial; made by StartUp.
  MenuBulletins* bulletins() const { return started_.bulletins; }
  StatisticsDial* statisticsDial() const { return started_.dial; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Redraws the screen in view when a setting it shows has changed.
  void OnSettingsChanged(const settings::Settings& before);
  // A new language: the title, the right-click menu and the screen in view.
  void Relabel();
  void ApplyWindowSize();
  void LoadPictures();
  // The table's background in its own design (main_window_match.cpp), after
  // the menu's; the libraries it misses.
  std::vector<std::string> LoadTableBackground(resources::BackgroundChoice choice,
                                               const resources::BackgroundOutcome& menu);
  MenuLook BuildMenuLook() const;
  table::TableLook BuildTableLook(const SeatedMember& seated) const;
  // Shows a text in the notice box over this window: how the windows it opens speak.
  std::function<void(const QString&)> NoticeOverWindow();
  void OnMenuAction(MenuAction action);
  // The account at the menu (main_window_rated.cpp). Logged in and not in
  // network mode, the last member button is the account's.
  bool AccountOnMenu() const;
  // That button with the account's record; `fresh` reads it from the club first.
  void ShowAccountMember(bool fresh);
  void OnAccountStateChanged();
  // A match for the global rating under the account's nick; from the
  // account window, only once the player ticked the rating there.
  void StartRatedMatch(bool fromAccountWindow);
  // The advance on the club before a rated match: false when it could not
  // be charged. After the match, its settlement and a completed cycle's result.
  bool ChargeRatedMatch();
  void SettleRatedMatch(int difference, int general);
  // What the options' download buttons use, once the program offers downloads.
  std::optional<options::AddonServices> DownloadServices();
  // The tournament's lobby and its relayed matches (main_window_tournament.cpp).
  void StartRelayMatch(RelayStart start);
  void OnRelayMatchEnded(relay::Ending ending);
  void ReturnToTournament();
  // The match sits down at the table and begins.
  void ShowMatch(std::unique_ptr<Match> match);
  // The match leaves the table for the menu: the club file, the history.
  void EndMatch();
  void SetMatchItemsEnabled(bool atTable);
  void OnPopupAction(PopupAction action);
  // Against the computer, or over the LAN on `seat`.
  void StartMatch(SeatedMember member, std::unique_ptr<LanSeat> seat);
  void HideTable();
  bool AskWithTheLoopHeld(const QString& question);
  void ForfeitRunningMatch();
  // The finished match joins the game history (main_window_history.cpp).
  void AddToHistory(double ratingAfter);
  // The radio, the music player and the tune, once the settings are read (radio_opening.cpp).
  void StartMenuMedia();
  // The club's news and chat, the statistics dial, the statistics window and
  // the usage reports (bulletins_opening.cpp).
  void StartBulletins();
  void ShowBulletins(bool enteringMenu);
  void WriteSettingsNow();
  void ReportStartToClub();
  void ReportFinishedMatch();

  // The LAN game's welcome and lost connection (main_window_lan.cpp).
  // A LAN player and the seat the welcome dialog connected; nothing unless it did.
  std::optional<std::pair<PlayerEntry, std::unique_ptr<LanSeat>>> AskNetworkPlayer(int slot,
                                                                                    const std::string& memberLine);
  std::unique_ptr<Match> NewLanMatch(std::unique_ptr<engine::Game> game, SeatedMember member, MatchClub club,
                                     std::unique_ptr<LanSeat> seat);
  void OnMatchInterrupted();

  ProgramContext context_;
  ClubStartUp clubs_;  // the settings are written only when it let the program go on
  bool refreshing_ = false;  // within OnSettingsChanged, whose reloads adjust settings too
  ScreenPictures pictures_;

  ScreenStack screens_;
  ChatLine* chat_ = nullptr;  // owned by the table
  PopupMenu* popup_ = nullptr;  // owned by the window

  QTimer timer1_;
  // The intro and the menu animate only while the window can be seen.
  TimerWhileSeen timer1WhileSeen_{*this, timer1_, [this] { return screens_.shown != Screen::kTable; }};
  WornCursors cursors_;
  MatchView view_{match_};
  // The running match, or the last one: the table draws its game until the next.
  std::unique_ptr<Match> match_;
  // Deals recorded as GIFs, on the table's plain colour meanwhile.
  std::unique_ptr<DealRecording> recording_;
  std::unique_ptr<MoveHint> hint_;  // the popup's "Hint" and the key H at the table
  StartedServices started_;
  words::RelabelSubscription relabel_;
  bool accountShown_ = false;  // the last member button shows the account
};

}  // namespace brisknot::shell
