#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <vector>

#include "media/audio_library.h"
#include "media/radio/radio_state.h"
#include "media/radio/station_list.h"

namespace brisknot::radio {

inline constexpr const char* kDiskListFile = "QelRadio.rad";
inline constexpr const char* kServerListFile = "QelRadio.ser";
inline constexpr const char* kStateFile = "QelRadio.ini";
inline constexpr const char* kUnknownStationLogo = "RRADIO_LOGO_RADIOUN";

// Where the radio's station list comes from.
enum class ListSource { kDisk, kServer };

// The internet radio: its state, the station lists, and the one stream it
// plays through the audio layer. Its files live in the folder the games of
// the family share. A station whose stream cannot be opened stays silent.
class Radio : public QObject {
  Q_OBJECT

 public:
  Radio(media::StreamOpener openStream, std::filesystem::path folder, RadioState defaults,
        QObject* parent = nullptr);
  ~Radio() override;

  // Whether the radio can be used: its picture library is there, and its
  // station list (on disk, or fetched from the server in this run). The
  // first time it becomes available its state is read from the state file.
  // Asked again (after a download) it only recomputes whether it is
  // available: what plays goes on and the player's choices stay.
  void Prepare(bool pictureLibraryFound, ListSource source, bool serverListFetched);

  bool IsAvailable() const { return available_; }
  bool IsPlaying() const { return available_ && state_.playing; }
  const RadioState& State() const { return state_; }

  // When the start picture goes: plays on when it was playing at the last exit.
  void Resume();
  // Playing on or off; false (and nothing changes) while unavailable.
  bool Toggle();

  // Fills the station list for a filter position (0 to 27) and stores the
  // filter. Selects the current station when listed, otherwise the first one.
  const std::vector<ListedStation>& ChooseCountry(int filter);
  const std::vector<ListedStation>& Listed() const { return listed_; }
  // The position of the current station in the list, or -1.
  int CurrentIndex() const;
  // Makes the listed station at `index` current; its stream replaces the
  // playing one. A station no longer in the file keeps the current one and
  // shows the unknown-station logo.
  void SelectStation(int index);

  void VolumeUp();
  void VolumeDown();

  // Writes the state file anew; nothing while unavailable, so a run without
  // the picture library keeps the last saved choices.
  void Save() const;

 Q_SIGNALS:
  void Changed();

 private:
  std::string ListText() const;
  void StartStream();
  void ChangeVolume(int step);

  const media::StreamOpener openStream_;
  const std::filesystem::path folder_;
  const RadioState defaults_;
  ListSource source_ = ListSource::kDisk;
  bool available_ = false;
  bool stateRead_ = false;
  RadioState state_;
  std::vector<ListedStation> listed_;
  std::unique_ptr<media::AudioStream> stream_;
};

}  // namespace brisknot::radio
