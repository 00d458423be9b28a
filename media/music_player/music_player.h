#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "media/audio_library.h"
#include "media/music_player/playlist.h"

namespace brisknot::music {

// The menu's music player: tracks from the club's playlist, one stream at a
// time, play / pause, a random next track, the volume, and the next track
// when one ends.
class MusicPlayer : public QObject {
  Q_OBJECT

 public:
  // A number from 0 to below the bound: which track comes next.
  using Dice = std::function<int(int bound)>;

  MusicPlayer(media::StreamOpener openStream, Dice dice, QObject* parent = nullptr);
  ~MusicPlayer() override;

  // Takes the playlist; with enough tracks a random one is made ready at
  // volume 50, not yet playing, and the end-of-track check starts.
  void SetPlaylist(std::vector<Track> tracks);

  // Whether the player is used at all: its buttons exist only then.
  bool IsUsed() const { return !tracks_.empty(); }
  bool IsPlaying() const { return playing_; }
  int Volume() const { return volume_; }
  // "Artist  :  Title" of the current track.
  QString Hint() const;

  void PlayPause();
  // Stops this track and plays one chosen at random (possibly the same).
  void Next();
  // A click on the volume button at `x` (0 to 60): right of 34 louder by
  // 5, up to 25 softer by 5, between them nothing.
  void ClickVolume(int x);

 Q_SIGNALS:
  void Changed();

 private:
  void OpenRandomTrack();
  void CheckTrackEnd();

  const media::StreamOpener openStream_;
  const Dice dice_;
  std::vector<Track> tracks_;
  std::size_t current_ = 0;
  bool playing_ = false;
  int volume_ = 50;
  std::unique_ptr<media::AudioStream> stream_;
  QTimer trackEnd_;
};

}  // namespace brisknot::music
