/*
 * Maps a picture set and card shape to a picture size, and names a card's voice clip from its suit
 * and rank.
 */
#include "resources/runtime/resource_names.h"

namespace brisknot::resources {

// The small set has one size whatever the shape.
PictureSize SizeOf(PictureSet set, CardShape shape) {
  if (set == PictureSet::kSmall) return PictureSize::kSmall;
  return shape == CardShape::kWide ? PictureSize::kWide : PictureSize::kNarrow;
}

QString VoiceClipName(Suit suit, Rank rank, std::string_view voiceSuffix) {
  return QString::fromStdString(VoiceClipName(int(suit), int(rank), voiceSuffix));
}

}  // namespace brisknot::resources
