#include "media/voice_clip.h"

#include "resources/runtime/resource_names.h"

namespace brisknot::media {

namespace {

// The engine counts ranks from the ace (1) to the king (13); the clip names
// run from the two to the ace.
resources::Rank ClipRank(int ordinal) {
  return ordinal == 1 ? resources::Rank::kAce : resources::Rank(ordinal - 2);
}

}  // namespace

std::optional<QString> VoiceClipFor(engine::CardCode card, words::Language language) {
  const int ordinal = engine::RankOrdinal(card.rank);
  const int suit = engine::SuitIndex(card.suit);
  if (ordinal == engine::kNoRank || suit < 0) return std::nullopt;
  // Both count the suits hearts, diamonds, clubs, spades.
  return resources::VoiceClipName(resources::Suit(suit), ClipRank(ordinal), words::InfoOf(language).voiceSuffix);
}

}  // namespace brisknot::media
