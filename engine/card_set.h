#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "card.h"
#include "deal_table.h"

namespace brisknot::engine {

// A set of cards as one machine word: suit s takes bits 16s+1 .. 16s+13, rank
// 1 (ace) to 13 (king), so a run is a row of neighbouring bits and a set is
// every sixteenth bit. The computer's levels search and play deals out on it.
using CardSet = std::uint64_t;

inline constexpr int kSuitLane = 16;

constexpr CardSet CardBit(int rank, int suit) { return CardSet{1} << (suit * kSuitLane + rank); }
constexpr int BitRank(int bit) { return bit % kSuitLane; }
constexpr int BitSuit(int bit) { return bit / kSuitLane; }
constexpr int BitPoints(int bit) { return PointsOfOrdinal(static_cast<std::uint8_t>(BitRank(bit))); }

// The bit of a card; 0 for an empty slot or anything that is no card.
constexpr CardSet BitOf(CardCode card) {
  const std::uint8_t rank = RankOrdinal(card.rank);
  const int suit = SuitIndex(card.suit);
  return rank == kNoRank || suit < 0 ? 0 : CardBit(rank, suit);
}
constexpr CardCode CardOfBit(int bit) { return MakeCard(BitRank(bit), BitSuit(bit)); }

// Every real card of the deck.
inline constexpr CardSet kWholeDeck = [] {
  CardSet all = 0;
  for (int suit = 0; suit < 4; ++suit) all |= CardSet{0x3FFE} << (suit * kSuitLane);
  return all;
}();

inline int CardCount(CardSet cards) { return std::popcount(cards); }
inline int LowestBit(CardSet cards) { return std::countr_zero(cards); }

CardSet CardsOf(const Hand& hand);
int PointsOf(CardSet cards);

// The least deadwood of a hand of up to eleven cards and the cards that meld
// in one arrangement that reaches it. The value is the hand analysis's own;
// where arrangements tie, the melded cards may be another tie's.
struct Arrangement {
  std::array<CardSet, 3> melds{};  // eleven cards make three melds at most
  int meld_count = 0;
  CardSet melded = 0;
  int deadwood = 0;
};
Arrangement Arrange(CardSet hand);

// The card to give up from eleven so that the least deadwood is left: the
// highest deadwood card, the one with the fewest neighbours among equals;
// with every card melded, the highest card whose loss leaves the least.
struct LeastDeadwood {
  int bit = -1;
  int deadwood = 0;  // of the ten cards left
};
LeastDeadwood LeastDeadwoodDiscard(CardSet eleven);

// Cards of `cards` that could still make a meld with `bit`: its rank, and
// its suit within two ranks.
int Neighbours(CardSet cards, int bit);

}  // namespace brisknot::engine
