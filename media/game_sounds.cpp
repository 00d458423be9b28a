#include "media/game_sounds.h"

#include <cmath>
#include <utility>

#include "engine/deal_table.h"
#include "media/voice_clip.h"
#include "settings/words/words.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/resource_info.h"

namespace brisknot::media {

GameSounds::GameSounds(AudioLibrary& library, const resources::ResourceSources& sources,
                       std::function<bool()> soundOn)
    : GameSounds(MakeClipPlayer(library), sources, std::move(soundOn)) {
  audible_ = [&library] { return library.HasOutputDevice(); };
}

GameSounds::GameSounds(std::unique_ptr<ClipPlayer> player, const resources::ResourceSources& sources,
                       std::function<bool()> soundOn)
    : player_(std::move(player)), sources_(sources), soundOn_(std::move(soundOn)) {
  heldEnd_.setSingleShot(true);
  QObject::connect(&heldEnd_, &QTimer::timeout, &heldEnd_, [this] { EndHeldEffect(); });
}

void GameSounds::PlayEffect(std::string_view name) {
  // Without an output device the effect is not even read.
  if (!soundOn_() || !audible_()) return;
  const QString effectName = QString::fromLatin1(name.data(), qsizetype(name.size()));
  std::optional<QByteArray> wav = Effect(effectName);
  if (!wav) return;
  if (heldEnd_.isActive()) return waiting_.push_back({effectName, std::move(*wav), {}});
  Start(effectName, *wav);
}

void GameSounds::PlayEffectToEnd(std::string_view name, std::function<void()> ended) {
  const QString effectName = QString::fromLatin1(name.data(), qsizetype(name.size()));
  std::optional<QByteArray> wav = soundOn_() && audible_() ? Effect(effectName) : std::nullopt;
  if (!wav) return ended();
  Waiting effect{effectName, std::move(*wav), std::move(ended)};
  if (heldEnd_.isActive()) return waiting_.push_back(std::move(effect));
  StartToEnd(std::move(effect));
}

void GameSounds::Start(const QString& name, const QByteArray& wav) {
  if (!lastEffect_.isEmpty() && lastEffect_ != name) player_->Stop(lastEffect_);
  lastEffect_ = name;
  player_->Play(name, wav);
}

// The player does not say when a clip ends, so the WAV's own length does.
void GameSounds::StartToEnd(Waiting effect) {
  Start(effect.name, effect.wav);
  const std::optional<resources::WavFormat> format = resources::ReadWavFormat(effect.wav);
  heldEnded_ = std::move(effect.ended);
  heldEnd_.start(format ? int(std::ceil(format->Seconds() * 1000)) : 0);
}

void GameSounds::EndHeldEffect() {
  const std::function<void()> ended = std::exchange(heldEnded_, nullptr);
  // It has been heard out: nothing is left to cut off.
  lastEffect_.clear();
  // What waited was asked for before anything the caller does next.
  while (!heldEnd_.isActive() && !waiting_.empty()) {
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    if (next.ended) {
      StartToEnd(std::move(next));
    } else {
      Start(next.name, next.wav);
    }
  }
  if (ended) ended();
}

std::optional<QByteArray> GameSounds::Effect(const QString& name) {
  if (auto found = effects_.constFind(name); found != effects_.constEnd()) return *found;
  std::optional<QByteArray> wav = sources_.builtIn->Data(name);
  if (wav) effects_.insert(name, *wav);
  return wav;
}

void GameSounds::SpeakCard(engine::CardCode card) {
  if (!audible_()) return;
  const words::Language language = words::CurrentLanguage();
  const std::optional<QString> clip = VoiceClipFor(card, language);
  if (!clip || !LoadVoices(language)) return;
  if (auto found = voices_.constFind(*clip); found != voices_.constEnd()) player_->Play(*clip, *found);
}

bool GameSounds::LoadVoices(words::Language language) {
  if (voiceLanguage_ == language) return true;
  const std::optional<resources::ResourceContainer> library =
      resources::OpenLibrary(resources::AddOnLibrary::kCVoice3, sources_.libraryFolders);
  if (!library) return false;
  voices_.clear();
  for (int number = 1; number <= engine::kDeckSize; ++number) {
    const QString clip = *VoiceClipFor(engine::CardFromNumber(number), language);
    if (std::optional<QByteArray> wav = library->Data(clip)) voices_.insert(clip, std::move(*wav));
  }
  voiceLanguage_ = language;
  return true;
}

}  // namespace brisknot::media
