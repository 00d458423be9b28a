#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

#include "club_files/club_file.h"
#include "dialogs/options_dialog/addon_services.h"
#include "media/sound_output.h"
#include "online/server_read/top_ten_views.h"
#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "shell/matches/match.h"
#include "shell/matches/relay_match.h"
#include "shell/session/club_session.h"
#include "shell/session/window_dialogs.h"
#include "ui/layout/window_scale.h"
#include "ui/window_design/window_design.h"

namespace brisknot::shell {

class MenuMedia;
class MenuBulletins;

// A relayed match the lobby has seen dealt: its seat, the opponent's nick and
// the own standing before it.
struct RelayStart {
  std::shared_ptr<RelaySeat> seat;
  std::string opponent;
  char opponentSex = 'M';
  club::TQelClient standing;
};

// What every opening works with: the program's shared state and the window
// the windows it opens stand over. The main window fills it in; the club, the
// media and the bulletins once start-up has made them, the match while one
// sits at the table.
struct ProgramContext {
  QWidget& window;
  settings::SettingsStore& store;
  resources::ResourceSources sources;
  WindowDialogs& dialogs;
  media::SoundOutput& sounds;
  std::filesystem::path programFolder;

  ClubSession* club = nullptr;
  MenuMedia* media = nullptr;
  MenuBulletins* bulletins = nullptr;
  // The match at the table, or none while another screen is shown.
  std::function<const Match*()> matchAtTable;
  // The click effect over the window, when the settings ask for it.
  std::function<void()> touchEffect;
  // What the options' download buttons use, once the program offers downloads.
  std::function<std::optional<options::AddonServices>()> downloads;
  // Writes the settings file now, when this run may write it.
  std::function<void()> writeSettings;
  // Seats a relayed match at the table.
  std::function<void(RelayStart)> startRelayMatch;

  // What the openings remember through the run.
  online::TopTenView worldTopTenView = online::TopTenView::kWindowsScore;
  int historyShown = 0;

  const settings::Settings& settings() const { return store.Get(); }
  // A text in the notice box over the window.
  void Notice(const QString& text) const { dialogs.ShowNotice(&window, text); }
  ui::DesignHost Design() const;
  // The club file of the current play mode.
  std::filesystem::path CurrentClubFile() const;
  // A club file that could not be written or read, said over the window.
  void ReportClubUpdate(club_files::ClubUpdate update) const;
};

// The work area of the primary screen, which the window and its size choices fit.
layout::ClientSize AvailableScreenSize();

}  // namespace brisknot::shell
