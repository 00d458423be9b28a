#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace brisknot::sounds {

// Card order of the voice clips: suits diamonds, hearts, clubs, spades; ranks two to ace.
inline constexpr int kCardsPerLanguage = 52;

// A language of the voice library: its clip suffix and the espeak-ng voice
// that speaks it.
struct VoiceLanguage {
  std::string_view suffix;
  std::string_view espeakVoice;
};
std::span<const VoiceLanguage> VoiceLanguages();

// The clip's resource name, e.g. "Pi3QVoiceDeu" for the queen of spades in German.
std::string VoiceClipName(int suit, int rank, std::string_view suffix);

// The card's name as a player of that language says it, e.g. "Pik Dame";
// empty for an unknown suffix.
std::string SpokenCardName(int suit, int rank, std::string_view suffix);

}  // namespace brisknot::sounds
