#include "media/audio_library.h"

// QAudioOutput needs the complete QAudioDevice that its header only declares.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

#include <algorithm>
#include <utility>

#include "media/midi/audio_output_places.h"

namespace brisknot::media {

void PrepareAudioBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

namespace {

class Silence final : public AudioStream {
 public:
  void SetVolume(int) override {}
  void Play() override {}
  void Stop() override {}
  qint64 Position() const override { return 0; }
  qint64 Length() const override { return 0; }
  bool HasEnded() const override { return false; }
};

class PlayerStream final : public AudioStream {
 public:
  explicit PlayerStream(const QUrl& address) {
    player_.setAudioOutput(&output_);
    player_.setSource(address);
  }
  ~PlayerStream() override { player_.stop(); }

  void SetVolume(int volume) override { output_.setVolume(float(std::clamp(volume, 0, 100)) / 100.0f); }
  void Play() override { player_.play(); }
  void Stop() override { player_.stop(); }
  qint64 Position() const override { return player_.position(); }
  qint64 Length() const override { return player_.duration(); }
  bool HasEnded() const override { return player_.mediaStatus() == QMediaPlayer::EndOfMedia; }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;
};

}  // namespace

std::unique_ptr<AudioStream> SilentStream() { return std::make_unique<Silence>(); }

AudioLibrary::AudioLibrary()
    : AudioLibrary([] {
        return midi::MayHaveAudioOutput(midi::SystemAudioPlaces()) && !QMediaDevices::audioOutputs().isEmpty();
      }) {}

AudioLibrary::AudioLibrary(std::function<bool()> findOutputDevice) : findOutputDevice_(std::move(findOutputDevice)) {}

AudioLibrary::AudioLibrary(WithoutDevice) : hasOutputDevice_(true) {}

AudioLibrary::~AudioLibrary() = default;

bool AudioLibrary::HasOutputDevice() const {
  if (!hasOutputDevice_) hasOutputDevice_ = findOutputDevice_();
  return *hasOutputDevice_;
}

std::unique_ptr<AudioStream> AudioLibrary::OpenStream(const QUrl& address) const {
  if (!address.isValid() || address.isEmpty() || !HasOutputDevice()) return SilentStream();
  return std::make_unique<PlayerStream>(address);
}

QUrl StreamAddress(const QString& urlOrFile) {
  const QUrl url(urlOrFile);
  if (url.scheme().size() > 1) return url;  // a one-letter scheme would be a drive, not a protocol
  return QUrl::fromLocalFile(urlOrFile);
}

}  // namespace brisknot::media
