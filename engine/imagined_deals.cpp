#include "imagined_deals.h"

#include <algorithm>

#include "other_hands.h"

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

  const std::vector<CardSet> others = GuessOtherHands(sight, count, dice);
  std::vector<PlayoutDeal> deals(static_cast<std::size_t>(count), seen);
  std::array<int, kDeckSize> unseen{};
  for (int d = 0; d < count; ++d) {
    PlayoutDeal& deal = deals[static_cast<std::size_t>(d)];
    deal.hands[1] = others[static_cast<std::size_t>(d)];
    int unseen_count = 0;
    for (CardSet rest = kWholeDeck & ~on_table & ~deal.hands[1]; rest != 0; rest &= rest - 1) {
      unseen[unseen_count++] = LowestBit(rest);
    }
    const int stock = std::clamp(sight.stock_count, 0, unseen_count);
    for (int i = 0; i < stock; ++i) {
      std::swap(unseen[i], unseen[i + dice.Below(unseen_count - i)]);
      deal.stock[i] = static_cast<std::int8_t>(unseen[i]);
    }
    deal.stock_count = stock;
  }
  return deals;
}

}  // namespace brisknot::engine
