#pragma once

#include <QObject>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "media/audio_library.h"
#include "media/midi/menu_tune.h"
#include "media/music_player/music_player.h"
#include "media/radio/radio.h"
#include "resources/runtime/resource_sources.h"
#include "addons/background_fetch.h"
#include "settings/store/settings_store.h"
#include "shell/menu/music_buttons.h"
#include "shell/menu/radio_picture.h"

namespace brisknot::shell {

// The main window's music besides the effects: the internet radio with its
// picture on the menu, the music player with its three buttons, and the
// menu tune. The window tells it the moments; it listens to the settings
// (the music switch, the scale) itself.
class MenuMedia : public QObject {
  Q_OBJECT

 public:
  struct Hooks {
    std::function<void(const QString&)> notice;    // the notice box over the window
    std::function<void(const QString&)> errorBox;  // an error message box
    std::function<QRect()> radioArea;              // where the radio picture is centred on the menu
    std::function<double()> scale;                 // the window's general scale
    std::function<void(std::string_view)> effect;  // a sound effect by name
  };

  MenuMedia(QWidget& window, settings::SettingsStore& store, const resources::ResourceSources& sources,
            std::filesystem::path familyFolder, Hooks hooks);
  ~MenuMedia() override;

  // After the settings are read: the radio's availability (its list fetched
  // from `clubBase` when the settings say so), the tune's file, the playlist.
  void StartUp(const std::string& clubBase, const std::optional<std::string>& playlistPage);
  // A download may have brought the radio's list or pictures.
  void PrepareRadio();
  void IntroEnded();
  void MenuShown();
  void DealStarting();
  // The window closes and saves the settings: the tune stops and its file
  // goes, the radio's state is saved.
  void Closing();
  // The popup's "Radio" and the picture's right click.
  void OpenRadioWindow();

  radio::Radio& radio() { return radio_; }
  music::MusicPlayer& player() { return player_; }
  midi::MenuTune& tune() { return tune_; }
  // The music switch is on and the start picture or the menu shows: the tune
  // plays, and starts again within a second whenever it stops.
  bool TuneWanted() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the radio is available from the lists at hand.
  void PrepareRadioFromLists();
  void ToggleRadio();
  void OnSettingsChanged(const settings::Settings& before);
  void Relayout();
  void ShowRadioState();
  void ShowPlayerState();

  QWidget& window_;
  settings::SettingsStore& store_;
  const resources::ResourceSources& sources_;
  const std::filesystem::path familyFolder_;
  Hooks hooks_;
  std::string clubBase_;
  bool serverListFetched_ = false;
  bool introShown_ = true;
  bool menuShown_ = false;
  media::AudioLibrary audio_;
  radio::Radio radio_;
  music::MusicPlayer player_;
  midi::MenuTune tune_;
  RadioPicture* picture_;
  std::array<MusicButton*, 3> buttons_;
  // Last, so a fetch under way stops before anything its end would touch goes.
  addons::BackgroundFetch listFetch_;
};

}  // namespace brisknot::shell
