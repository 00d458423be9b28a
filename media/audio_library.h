#pragma once

// The thin audio layer under the game's network streams (radio, music
// player). It is created when the main window is and freed when the window
// goes. Without an audio output device everything stays silent: streams open,
// report nothing and never raise an error.

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace brisknot::media {

// Qt Multimedia must use its GStreamer backend: the FFmpeg backend of Qt 6.4
// crashes when the machine has no audio device. Call first thing in main(),
// before the application object exists.
void PrepareAudioBackend();

// One network or file stream. A stream whose address cannot be opened plays
// nothing; every call on it is harmless.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  // 0 (silent) to 100.
  virtual void SetVolume(int volume) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Milliseconds from the start; 0 while nothing is known.
  virtual qint64 Position() const = 0;
  // Milliseconds; 0 for a live stream or while nothing is known.
  virtual qint64 Length() const = 0;
  // Whether a track has played to its end. A stream that never opened has
  // not, although its position and length are equal.
  virtual bool HasEnded() const = 0;
};

// How the radio and the music player get their streams: the audio library's
// OpenStream, or a stand-in in their tests.
using StreamOpener = std::function<std::unique_ptr<AudioStream>(const QUrl& address)>;

// A stream that plays nothing: what an address that cannot play gives.
std::unique_ptr<AudioStream> SilentStream();

class AudioLibrary {
 public:
  // Looks for an output device once, when first asked: Qt Multimedia's
  // device list is read only then, and only when a sound server or an ALSA
  // playback device is there at all. The game does not follow devices
  // plugged in later.
  AudioLibrary();
  // With the caller's own look for a device, made at most once.
  explicit AudioLibrary(std::function<bool()> findOutputDevice);
  // Plays streams even without a device, into GStreamer's stand-in sink that
  // keeps time as a device would: for tests of what plays.
  struct WithoutDevice {};
  explicit AudioLibrary(WithoutDevice);
  ~AudioLibrary();
  AudioLibrary(const AudioLibrary&) = delete;
  AudioLibrary& operator=(const AudioLibrary&) = delete;

  bool HasOutputDevice() const;

  // An HTTP address or a local file; the stream is ready but not started.
  std::unique_ptr<AudioStream> OpenStream(const QUrl& address) const;

 private:
  std::function<bool()> findOutputDevice_;
  mutable std::optional<bool> hasOutputDevice_;
};

// "http://host/a.mp3" as given, a plain path as a file address.
QUrl StreamAddress(const QString& urlOrFile);

}  // namespace brisknot::media
