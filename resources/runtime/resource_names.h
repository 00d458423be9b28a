#pragma once

// The names of the card, back and background pictures and of the spoken card
// names, built the way the game names them in its containers.

#include <QString>

#include <array>
#include <string_view>

namespace brisknot::resources {

enum class Suit { kHearts, kDiamonds, kClubs, kSpades };
enum class Rank { k2, k3, k4, k5, k6, k7, k8, k9, k10, kJack, kQueen, kKing, kAce };

inline constexpr int kSuitCount = 4;
inline constexpr int kRankCount = 13;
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

// "" for the small set, "B" otherwise.
QString FaceSuffix(PictureSet set);
// "" for the small set, otherwise "B" for wide and "U" for narrow cards.
QString BackSuffix(PictureSet set, CardShape shape);

// "Ch02", "Bu5A": suit and rank, the stem of every card picture and clip.
QString CardStem(Suit suit, Rank rank);

// A card face: stem + the deck's style code for the rank + suffix, e.g.
// "Ch2JHeaB" (jack of hearts of deck 20, scaled set). Deck 0 has no code.
// The deck must be a valid deck number.
QString FaceName(int deck, Suit suit, Rank rank, PictureSet set);

// A spoken card name: stem + "Voice" + the language's voice suffix ("Eng").
QString VoiceClipName(Suit suit, Rank rank, std::string_view voiceSuffix);

}  // namespace brisknot::resources
