#pragma once

// The game's sound effects and spoken card names.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "media/audio_library.h"
#include "media/clip_player.h"
#include "media/sound_output.h"
#include "settings/words/language.h"
#include "resources/runtime/resource_sources.h"

namespace brisknot::media {

class GameSounds : public SoundOutput {
 public:
  // Effects come from the built-in set; spoken names from the voice library
  // along the sources' folders. `soundOn` is the settings' sound switch,
  // asked at every effect.
  GameSounds(AudioLibrary& library, const resources::ResourceSources& sources, std::function<bool()> soundOn);
  // The same with a player of the caller's choosing.
  GameSounds(std::unique_ptr<ClipPlayer> player, const resources::ResourceSources& sources,
             std::function<bool()> soundOn);

  // Silent when the switch is off or the effect is not in the built-in set.
  // A new effect cuts off the one still sounding; spoken names, the menu tune
  // and the streams play on under it.
  void PlayEffect(std::string_view name) override;
  // Heard for the whole length of its WAV; the effects asked for meanwhile
  // wait for its end, then play in turn. `ended` runs at its end, from the
  // event loop; at once when the effect is not heard (switch off, effect
  // missing, no output device).
  void PlayEffectToEnd(std::string_view name, std::function<void()> ended) override;
  // In the current language, whatever the sound switch says. Silent when the
  // voice library is missing (it is looked for again at the next card, so a
  // library downloaded meanwhile is used) or lacks the clip.
  void SpeakCard(engine::CardCode card) override;

 private:
  // An effect that waits behind one heard to its end; `ended` is empty for
  // an effect that may be cut off.
  struct Waiting {
    QString name;
    QByteArray wav;
    std::function<void()> ended;
  };

  std::optional<QByteArray> Effect(const QString& name);
  void Start(const QString& name, const QByteArray& wav);
  void StartToEnd(Waiting effect);
  void EndHeldEffect();
  bool LoadVoices(words::Language language);

  std::unique_ptr<ClipPlayer> player_;
  resources::ResourceSources sources_;
  std::function<bool()> soundOn_;
  // Without an output device nothing is heard, so nothing holds play up.
  // Asked at the first effect, not at start.
  std::function<bool()> audible_ = [] { return true; };
  QHash<QString, QByteArray> effects_;
  QString lastEffect_;
  // Runs while an effect is heard to its end; then tells who waits for that.
  QTimer heldEnd_;
  std::function<void()> heldEnded_;
  std::deque<Waiting> waiting_;
  // The clips of one language, copied out of the library once.
  std::optional<words::Language> voiceLanguage_;
  QHash<QString, QByteArray> voices_;
};

}  // namespace brisknot::media
