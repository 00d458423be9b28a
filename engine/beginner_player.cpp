#include "beginner_player.h"

#include "card_set.h"

namespace brisknot::engine {
namespace {

// When the stock is this low a beginner knocks at any chance.
constexpr int kHurryStock = 4;

int SlotHolding(const Hand& hand, int bit) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (BitOf(hand.slot(slot).code) == CardSet{1} << bit) return slot;
  }
  return 0;
}

// The deadwood card with the fewest neighbours, the lowest of equals; a
// fully melded hand gives up its lowest card.
int CardToGiveUp(CardSet hand) {
  const Arrangement arrangement = Arrange(hand);
  const CardSet deadwood = hand & ~arrangement.melded;
  const CardSet choices = deadwood != 0 ? deadwood : hand;
  int best = -1, best_neighbours = 99, best_points = 99;
  for (CardSet rest = choices; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int neighbours = Neighbours(choices, bit);
    if (neighbours < best_neighbours || (neighbours == best_neighbours && BitPoints(bit) < best_points)) {
      best = bit;
      best_neighbours = neighbours;
      best_points = BitPoints(bit);
    }
  }
  return best;
}

}  // namespace

Decision BeginnerPlayer::Decide(const SeatSight& sight) {
  const CardSet hand = CardsOf(sight.hand);
  if (!sight.ToDiscard()) {
    if (sight.pile.count == 0) return {Decision::Kind::TakeStock};
    const CardSet with_top = hand | BitOf(sight.pile.Top().code);
    const bool new_meld = Arrange(with_top).meld_count > Arrange(hand).meld_count;
    return {new_meld ? Decision::Kind::TakePile : Decision::Kind::TakeStock};
  }
  int knock_bit = -1, least = 1000;
  for (CardSet rest = hand; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int left = Arrange(hand & ~(CardSet{1} << bit)).deadwood;
    if (left < least) {
      least = left;
      knock_bit = bit;
    }
  }
  const int patience = sight.stock_count <= kHurryStock ? sight.knock_limit : sight.knock_limit / 2;
  if (least <= patience) return {Decision::Kind::Knock, SlotHolding(sight.hand, knock_bit)};
  return {Decision::Kind::Discard, SlotHolding(sight.hand, CardToGiveUp(hand))};
}

}  // namespace brisknot::engine
