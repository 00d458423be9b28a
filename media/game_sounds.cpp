#include "media/game_sounds.h"

#include "engine/deal_table.h"
#include "media/voice_clip.h"
#include "settings/words/words.h"
#include "resources/runtime/library_search.h"

namespace brisknot::media {

GameSounds::GameSounds(AudioLibrary& library, const resources::ResourceSources& sources,
                       std::function<bool()> soundOn)
    : GameSounds(MakeClipPlayer(library), sources, std::move(soundOn)) {}

GameSounds::GameSounds(std::unique_ptr<ClipPlayer> player, const resources::ResourceSources& sources,
                       std::function<bool()> soundOn)
    : player_(std::move(player)), sources_(sources), soundOn_(std::move(soundOn)) {}

void GameSounds::PlayEffect(std::string_view name) {
  if (!soundOn_()) return;
  const QString effectName = QString::fromLatin1(name.data(), qsizetype(name.size()));
  const std::optional<QByteArray> wav = Effect(effectName);
  if (!wav) return;
  if (!lastEffect_.isEmpty() && lastEffect_ != effectName) player_->Stop(lastEffect_);
  lastEffect_ = effectName;
  player_->Play(effectName, *wav);
}

std::optional<QByteArray> GameSounds::Effect(const QString& name) {
  if (auto found = effects_.constFind(name); found != effects_.constEnd()) return *found;
  std::optional<QByteArray> wav = sources_.builtIn->Data(name);
  if (wav) effects_.insert(name, *wav);
  return wav;
}

void GameSounds::SpeakCard(engine::CardCode card) {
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
