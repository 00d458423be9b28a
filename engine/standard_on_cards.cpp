/*
 * Runs both choices on Arrange. The pile is taken only if adding its card raises the melded count.
 * The discard walks the deadwood bits and keeps the lowest capped live score, with the higher rank
 * winning a tie.
 */
#include "standard_on_cards.h"

#include <algorithm>

#include "live_count.h"

namespace brisknot::engine {

bool StandardTakesPile(CardSet ten, CardSet top) {
  return top != 0 && CardCount(Arrange(ten | top).melded) > CardCount(Arrange(ten).melded);
}

int StandardDiscard(CardSet eleven, CardSet discarded) { return StandardDiscard(eleven, Arrange(eleven), discarded); }

int StandardDiscard(CardSet eleven, const Arrangement& arrangement, CardSet discarded) {
  const CardSet deadwood = eleven & ~arrangement.melded;
  // With no deadwood it falls back to the least-deadwood discard, so a gin hand still breaks a
  // meld.
  if (deadwood == 0) return LeastDeadwoodDiscard(eleven).bit;
  const LiveCount live(deadwood, arrangement.melded, discarded, RankCountsOf(discarded));
  // Highest rank first, as the analysed hand lists its deadwood.
  int best = -1, best_score = 3, best_rank = 0;
  for (CardSet rest = deadwood; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    // Capping at 3 ties well-live cards with the starting best_score, so those cards compete by
    // rank alone.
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
