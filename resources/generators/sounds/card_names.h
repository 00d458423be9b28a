#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace brisknot::sounds {

// Card order of the voice clips: suits diamonds, hearts, clubs, spades; ranks two to ace.
inline constexpr std::array<std::string_view, 4> kSuitCodes = {"Bu", "Ch", "Kr", "Pi"};
inline constexpr std::array<std::string_view, 13> kRankCodes = {"02", "03", "04", "05", "06", "07", "08",
                                                                "09", "10", "2J", "3Q", "4K", "5A"};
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
