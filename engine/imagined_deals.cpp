#include "imagined_deals.h"

#include <algorithm>

namespace brisknot::engine {

std::vector<PlayoutDeal> ImagineDeals(const SeatSight& sight, int count, SightDice& dice) {
  PlayoutDeal seen;
  seen.knock_limit = sight.knock_limit;
  seen.double_deal = sight.double_deal;
  seen.hands[0] = CardsOf(sight.hand);
  CardSet on_table = seen.hands[0];
  for (int i = 0; i < sight.pile.count; ++i) {
    const CardSet card = BitOf(sight.pile.cards[i].code);
    if (card == 0) continue;
    seen.pile[seen.pile_count++] = static_cast<std::int8_t>(LowestBit(card));
    on_table |= card;
  }
  seen.discarded = sight.record.discarded[0] | sight.record.discarded[1];
  seen.hands[1] = sight.record.known_held[SeatIndex(OtherSeat(sight.seat))] & ~on_table;

  std::array<int, kDeckSize> unseen{};
  int unseen_count = 0;
  for (CardSet rest = kWholeDeck & ~on_table & ~seen.hands[1]; rest != 0; rest &= rest - 1) {
    unseen[unseen_count++] = LowestBit(rest);
  }
  const int to_guess = std::clamp(kHandSlots - 1 - CardCount(seen.hands[1]), 0, unseen_count);
  const int stock = std::clamp(sight.stock_count, 0, unseen_count - to_guess);

  std::vector<PlayoutDeal> deals(static_cast<std::size_t>(count), seen);
  for (PlayoutDeal& deal : deals) {
    for (int i = 0; i < to_guess + stock; ++i) std::swap(unseen[i], unseen[i + dice.Below(unseen_count - i)]);
    for (int i = 0; i < to_guess; ++i) deal.hands[1] |= CardSet{1} << unseen[i];
    for (int i = 0; i < stock; ++i) deal.stock[i] = static_cast<std::int8_t>(unseen[to_guess + i]);
    deal.stock_count = stock;
  }
  return deals;
}

}  // namespace brisknot::engine
