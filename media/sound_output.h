#pragma once

#include <functional>
#include <string_view>

#include "engine/card.h"

namespace brisknot::media {

// Where the game's sound effects and spoken card names go. Without an audio
// device every call simply stays silent.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a built-in effect by resource name ("WHodsDo") when the sound switch is on.
  virtual void PlayEffect(std::string_view name) = 0;
  // Plays an effect that is heard to its end before play goes on: effects
  // asked for meanwhile follow it, and `ended` runs once it has ended (here,
  // at once: an output that plays nothing holds nothing up).
  virtual void PlayEffectToEnd(std::string_view name, std::function<void()> ended) {
    PlayEffect(name);
    ended();
  }
  // Speaks the card's name in the current language, from the voice library.
  virtual void SpeakCard(engine::CardCode card) = 0;
};

}  // namespace brisknot::media
