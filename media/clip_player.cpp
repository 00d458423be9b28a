#include "media/clip_player.h"

#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

#include <string_view>
#include <unordered_map>

#include "media/audio_library.h"
#include "platform/atomic_file.h"

namespace brisknot::media {

namespace {

class SilentClipPlayer final : public ClipPlayer {
 public:
  void Play(const QString&, const QByteArray&) override {}
  void Stop(const QString&) override {}
};

// QSoundEffect keeps each clip decoded and starts it with little delay; it
// reads from a URL only, so every clip is written once to a private folder
// that goes away with the player.
class SoundEffectClipPlayer final : public ClipPlayer {
 public:
  void Play(const QString& name, const QByteArray& wav) override {
    QSoundEffect* effect = EffectFor(name, wav);
    if (effect != nullptr) effect->play();
  }
  void Stop(const QString& name) override {
    if (auto found = effects_.find(name); found != effects_.end()) found->second->stop();
  }

 private:
  QSoundEffect* EffectFor(const QString& name, const QByteArray& wav) {
    if (auto found = effects_.find(name); found != effects_.end()) return found->second.get();
    if (!folder_.isValid()) return nullptr;
    const QString file = folder_.filePath(name + QStringLiteral(".wav"));
    if (!platform::WriteFileAtomically(file.toStdString(), std::string_view(wav.constData(), size_t(wav.size()))))
      return nullptr;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file));
    return effects_.emplace(name, std::move(effect)).first->second.get();
  }

  QTemporaryDir folder_;
  std::unordered_map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

// Looks for the output device at the first clip, so that Qt Multimedia loads
// when a sound first plays, not at start.
class FirstClipPlayer final : public ClipPlayer {
 public:
  explicit FirstClipPlayer(const AudioLibrary& library) : library_(library) {}

  void Play(const QString& name, const QByteArray& wav) override { Player().Play(name, wav); }
  void Stop(const QString& name) override {
    if (player_) player_->Stop(name);
  }

 private:
  ClipPlayer& Player() {
    if (!player_) {
      player_ = library_.HasOutputDevice() ? std::unique_ptr<ClipPlayer>(std::make_unique<SoundEffectClipPlayer>())
                                           : std::make_unique<SilentClipPlayer>();
    }
    return *player_;
  }

  const AudioLibrary& library_;
  std::unique_ptr<ClipPlayer> player_;
};

}  // namespace

std::unique_ptr<ClipPlayer> MakeClipPlayer(const AudioLibrary& library) {
  return std::make_unique<FirstClipPlayer>(library);
}

}  // namespace brisknot::media
