/*
 * Sums over imagined deals what seat 0 ends up scoring, either by knocking with the kept cards or
 * by discarding one card bit and letting play continue.
 */
#include "playout_totals.h"

namespace brisknot::engine {

long KnockTotal(const std::vector<PlayoutDeal>& deals, CardSet kept) {
  long total = 0;
  for (const PlayoutDeal& deal : deals) total += KnockResult(deal, 0, kept);
  return total;
}

long DiscardTotal(const std::vector<PlayoutDeal>& deals, int bit) {
  long total = 0;
  for (const PlayoutDeal& deal : deals) {
    if (deal.stock_count <= 2) continue;  // the deal ends dead
    PlayoutDeal after = deal;
    after.Discard(0, bit);
    // Seat 1 moves next, starting with its take.
    total += PlayOutFromTake(after, 1);
  }
  return total;
}

}  // namespace brisknot::engine
