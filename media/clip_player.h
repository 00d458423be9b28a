#pragma once

// Where the game's short WAV sounds (effects and spoken card names) are sent.
// The game talks to this interface so that tests can see what was asked.

#include <QByteArray>
#include <QString>

#include <memory>

namespace brisknot::media {

class AudioLibrary;

class ClipPlayer {
 public:
  virtual ~ClipPlayer() = default;
  // Starts the WAV at once and returns; other clips keep playing. `name`
  // identifies the clip, so a repeat reuses what was prepared the first time.
  virtual void Play(const QString& name, const QByteArray& wav) = 0;
  // Silences the named clip if it is still sounding.
  virtual void Stop(const QString& name) = 0;
};

// A low-latency player on the default output device, or a silent one when the
// machine has none; the library is asked which at the first clip, and must
// outlive the player.
std::unique_ptr<ClipPlayer> MakeClipPlayer(const AudioLibrary& library);

}  // namespace brisknot::media
