#pragma once

// The cards as the table keeps them, and which pictures a window size asks
// for; the names themselves are in resources/names.

#include <QString>

#include <string_view>

#include "resources/names/card_names.h"

namespace brisknot::resources {

enum class Suit { kHearts, kDiamonds, kClubs, kSpades };
enum class Rank { k2, k3, k4, k5, k6, k7, k8, k9, k10, kJack, kQueen, kKing, kAce };

inline constexpr int kCardCount = kSuitCount * kRankCount;

// The order in which faces are loaded and kept: rank by rank from the two to
// the ace, within a rank hearts, diamonds, clubs, spades.
constexpr int CardIndex(Suit suit, Rank rank) { return int(rank) * kSuitCount + int(suit); }
constexpr Suit SuitOfIndex(int index) { return Suit(index % kSuitCount); }
constexpr Rank RankOfIndex(int index) { return Rank(index / kSuitCount); }

// Which pictures the window size asks for: the small set (k below 1.3) is drawn
// 1:1 from 69 x 94 pictures, the scaled and big sets resample larger ones.
enum class PictureSet { kSmall, kScaled, kBig };
enum class CardShape { kWide, kNarrow };

// The picture a set asks for: the small set's, or the large set's of the shape.
PictureSize SizeOf(PictureSet set, CardShape shape);

// A spoken card name: stem + "Voice" + the language's voice suffix ("Eng").
QString VoiceClipName(Suit suit, Rank rank, std::string_view voiceSuffix);

}  // namespace brisknot::resources
