#include "live_count.h"

#include <algorithm>

namespace brisknot::engine {
namespace {

constexpr CardSet kRankAcrossSuits = CardSet{1} | CardSet{1} << 16 | CardSet{1} << 32 | CardSet{1} << 48;

int OfRank(CardSet cards, int rank) { return CardCount(cards & kRankAcrossSuits << rank); }

}  // namespace

LiveCount::RankCounts RankCountsOf(CardSet cards) {
  LiveCount::RankCounts counts{};
  for (int rank = 1; rank <= 13; ++rank) counts[rank] = OfRank(cards, rank);
  return counts;
}

bool LiveCount::Deadwood(int rank, int suit) const {
  return rank >= 1 && rank <= 13 && (deadwood_ & CardBit(rank, suit));
}

int LiveCount::Available(int rank, int suit) const { return (deadwood_ | discarded_) & CardBit(rank, suit) ? 0 : 1; }

// Two deadwood cards of a rank wait for the other two. Counting a card
// discarded twice can take the count below zero: no live card is left then.
int LiveCount::PairLive(int rank) const {
  if (OfRank(deadwood_, rank) != 2) return 0;
  return std::max(0, 2 - OfRank(melded_, rank) - discarded_of_rank_[rank]);
}

// Two touching cards from 2-3 up to J-Q wait at both ends; the partner above
// decides when there are two.
int LiveCount::ConnectedLive(int rank, int suit) const {
  int low = 0;
  if (rank >= 2 && rank + 1 <= 12 && Deadwood(rank + 1, suit)) {
    low = rank;
  } else if (rank - 1 >= 2 && rank <= 12 && Deadwood(rank - 1, suit)) {
    low = rank - 1;
  }
  return low == 0 ? 0 : Available(low - 1, suit) + Available(low + 2, suit);
}

// A-2 waits for the three, Q-K for the jack; only the ace and the king count it.
int LiveCount::EdgeLive(int rank, int suit) const {
  if (rank == 1 && Deadwood(2, suit)) return Available(3, suit);
  if (rank == 13 && Deadwood(12, suit)) return Available(11, suit);
  return 0;
}

// A card two ranks away waits for the one in between; above decides.
int LiveCount::GappedLive(int rank, int suit) const {
  if (Deadwood(rank + 2, suit)) return Available(rank + 1, suit);
  if (Deadwood(rank - 2, suit)) return Available(rank - 1, suit);
  return 0;
}

}  // namespace brisknot::engine
