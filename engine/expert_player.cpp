#include "expert_player.h"

#include "card_set.h"
#include "sight_dice.h"
#include "take_chances.h"

namespace brisknot::engine {
namespace {

// A hand that can knock is worth this much more than its deadwood says.
constexpr double kKnockBonus = 20;
// Points a card the other seat would surely take from the pile costs.
constexpr double kFeedingCost = 5;

// What the seat weighs a ten-card hand by, and the cards it may still draw.
class Outlook {
 public:
  Outlook(const SeatSight& sight, CardSet unseen) : limit_(sight.knock_limit), unseen_(unseen) {}

  double Worth(int deadwood) const { return deadwood <= limit_ ? deadwood - kKnockBonus : deadwood; }

  // The average worth of the ten cards after one more draw of an unseen
  // card, the best card then given up (or the drawn one).
  double AfterDraw(CardSet ten) const {
    const double now = Worth(Arrange(ten).deadwood);
    double sum = 0;
    for (CardSet rest = unseen_; rest != 0; rest &= rest - 1) {
      sum += std::min(now, Worth(LeastDeadwoodDiscard(ten | (rest & -rest)).deadwood));
    }
    return sum / CardCount(unseen_);
  }

 private:
  int limit_;
  CardSet unseen_;
};

CardSet Without(CardSet cards, int bit) { return cards & ~(CardSet{1} << bit); }

int SlotHolding(const Hand& hand, int bit) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (BitOf(hand.slot(slot).code) == CardSet{1} << bit) return slot;
  }
  return 0;
}

Decision ChooseTake(const SeatSight& sight, CardSet own, const Outlook& outlook) {
  if (sight.pile.count == 0) return {Decision::Kind::TakeStock};
  const CardSet with_top = own | BitOf(sight.pile.Top().code);
  int least = 1000;
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    least = std::min(least, Arrange(Without(with_top, LowestBit(rest))).deadwood);
  }
  const bool pile = outlook.Worth(least) < outlook.AfterDraw(own);
  return {pile ? Decision::Kind::TakePile : Decision::Kind::TakeStock};
}

Decision ChooseDiscard(const SeatSight& sight, CardSet own, const Outlook& outlook) {
  int knock_bit = -1, least = 1000;
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int left = Arrange(Without(own, bit)).deadwood;
    if (left < least) {
      least = left;
      knock_bit = bit;
    }
  }
  if (least <= sight.knock_limit) return {Decision::Kind::Knock, SlotHolding(sight.hand, knock_bit)};

  SightDice dice(sight);
  const std::array<double, 64> taken = TakeChances(sight, own, dice);
  int best_bit = -1;
  double best = 0;
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const double value = outlook.AfterDraw(Without(own, bit)) + kFeedingCost * taken[bit];
    if (best_bit < 0 || value < best) {
      best = value;
      best_bit = bit;
    }
  }
  return {Decision::Kind::Discard, SlotHolding(sight.hand, best_bit)};
}

}  // namespace

Decision ExpertPlayer::Decide(const SeatSight& sight) {
  const CardSet own = CardsOf(sight.hand);
  CardSet seen = own | sight.record.known_held[SeatIndex(OtherSeat(sight.seat))];
  for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
  const Outlook outlook(sight, kWholeDeck & ~seen);
  return sight.ToDiscard() ? ChooseDiscard(sight, own, outlook) : ChooseTake(sight, own, outlook);
}

}  // namespace brisknot::engine
