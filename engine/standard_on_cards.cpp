#include "standard_on_cards.h"

#include <algorithm>

namespace brisknot::engine {
namespace {

constexpr CardSet kRankAcrossSuits = CardSet{1} | CardSet{1} << 16 | CardSet{1} << 32 | CardSet{1} << 48;

// How many cards that could still meld with a deadwood card are neither
// deadwood nor discarded: its pair's partners, the ends of a touching pair,
// the card that fills a gap.
class LiveCount {
 public:
  LiveCount(CardSet deadwood, CardSet melded, CardSet discarded)
      : deadwood_(deadwood), melded_(melded), discarded_(discarded) {}

  int Score(int rank, int suit) const {
    return PairLive(rank) + ConnectedLive(rank, suit) + EdgeLive(rank, suit) + GappedLive(rank, suit);
  }

 private:
  bool Deadwood(int rank, int suit) const { return rank >= 1 && rank <= 13 && (deadwood_ & CardBit(rank, suit)); }
  int Available(int rank, int suit) const { return (deadwood_ | discarded_) & CardBit(rank, suit) ? 0 : 1; }
  static int OfRank(CardSet cards, int rank) { return CardCount(cards & kRankAcrossSuits << rank); }

  int PairLive(int rank) const {
    if (OfRank(deadwood_, rank) != 2) return 0;
    return std::max(0, 2 - OfRank(melded_, rank) - OfRank(discarded_, rank));
  }
  int ConnectedLive(int rank, int suit) const {
    int low = 0;
    if (rank >= 2 && rank + 1 <= 12 && Deadwood(rank + 1, suit)) {
      low = rank;
    } else if (rank - 1 >= 2 && rank <= 12 && Deadwood(rank - 1, suit)) {
      low = rank - 1;
    }
    return low == 0 ? 0 : Available(low - 1, suit) + Available(low + 2, suit);
  }
  int EdgeLive(int rank, int suit) const {
    if (rank == 1 && Deadwood(2, suit)) return Available(3, suit);
    if (rank == 13 && Deadwood(12, suit)) return Available(11, suit);
    return 0;
  }
  int GappedLive(int rank, int suit) const {
    if (Deadwood(rank + 2, suit)) return Available(rank + 1, suit);
    if (Deadwood(rank - 2, suit)) return Available(rank - 1, suit);
    return 0;
  }

  CardSet deadwood_, melded_, discarded_;
};

}  // namespace

bool StandardTakesPile(CardSet ten, CardSet top) {
  return top != 0 && CardCount(Arrange(ten | top).melded) > CardCount(Arrange(ten).melded);
}

int StandardDiscard(CardSet eleven, CardSet discarded) {
  const Arrangement arrangement = Arrange(eleven);
  const CardSet deadwood = eleven & ~arrangement.melded;
  if (deadwood == 0) return LeastDeadwoodDiscard(eleven).bit;
  const LiveCount live(deadwood, arrangement.melded, discarded);
  // Highest rank first, as the analysed hand lists its deadwood.
  int best = -1, best_score = 3, best_rank = 0;
  for (CardSet rest = deadwood; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int score = std::min(3, live.Score(BitRank(bit), BitSuit(bit)));
    if (score < best_score || (score == best_score && BitRank(bit) > best_rank)) {
      best = bit;
      best_score = score;
      best_rank = BitRank(bit);
    }
  }
  return best;
}

}  // namespace brisknot::engine
