#include "other_hands.h"

#include <algorithm>
#include <array>
#include <bit>

#include "standard_on_cards.h"

namespace brisknot::engine {
namespace {

// Guesses followed through the deal at once.
constexpr int kFollowed = 128;
// How much a guess still counts for each move it does not explain.
constexpr double kUnexplained = 0.05;

// Whether eleven cards would have made the standard player go out.
bool WouldEnd(CardSet eleven, int knock_limit) {
  const Arrangement arrangement = Arrange(eleven);
  const CardSet deadwood = eleven & ~arrangement.melded;
  if (CardCount(deadwood) <= 1) return true;
  const int highest = 63 - std::countl_zero(deadwood);
  return arrangement.deadwood - BitPoints(highest) <= knock_limit;
}

// One of `cards` at random.
CardSet AnyOf(CardSet cards, SightDice& dice) {
  for (int skip = dice.Below(CardCount(cards)); skip > 0; --skip) cards &= cards - 1;
  return cards & -cards;
}

// The other seat's hands, followed through its moves from the deal: each
// starts as ten cards at random and draws at random from the cards this seat
// has not seen, and counts for less wherever the standard player would have
// moved otherwise. A card it gave up that a guess does not hold takes the
// place of one the guess holds to no use.
class Followed {
 public:
  Followed(CardSet drawable, int knock_limit, SightDice& dice)
      : drawable_(drawable), knock_limit_(knock_limit), dice_(dice) {
    for (CardSet& hand : hands_) {
      while (CardCount(hand) < kHandSlots - 1 && (drawable_ & ~hand) != 0) hand |= AnyOf(drawable_ & ~hand, dice_);
    }
    fits_.fill(1);
  }

  void Took(CardSet card) {
    for (int i = 0; i < kFollowed; ++i) {
      if (!StandardTakesPile(hands_[i], card)) fits_[i] *= kUnexplained;
      hands_[i] |= card;
      drawn_[i] = 0;
    }
    taken_ |= card;
  }

  void Drew(CardSet passed) {
    for (int i = 0; i < kFollowed; ++i) {
      if (StandardTakesPile(hands_[i], passed)) fits_[i] *= kUnexplained;
      const CardSet left = drawable_ & ~hands_[i];
      drawn_[i] = left != 0 ? AnyOf(left, dice_) : 0;
      hands_[i] |= drawn_[i];
    }
  }

  void Gave(CardSet card, CardSet discarded_before) {
    for (int i = 0; i < kFollowed; ++i) {
      CardSet& hand = hands_[i];
      if ((hand & card) == 0) {
        // It held the card all along, where the guess holds a card of no use.
        const CardSet loose = hand & ~Arrange(hand).melded & ~taken_ & ~drawn_[i];
        const CardSet dealt = hand & ~taken_;
        hand &= ~AnyOf(loose != 0 ? loose : dealt != 0 ? dealt : hand, dice_);
        hand |= card;
      }
      if (StandardDiscard(hand, discarded_before) != LowestBit(card) || WouldEnd(hand, knock_limit_)) {
        fits_[i] *= kUnexplained;
      }
      hand &= ~card;
    }
    taken_ &= ~card;
    const std::vector<CardSet> picked = Picked(kFollowed);
    std::copy(picked.begin(), picked.end(), hands_.begin());
    fits_.fill(1);
  }

  // Evenly spaced picks along the summed fits: each guess comes up about as
  // often as its share of the fit says.
  std::vector<CardSet> Picked(int count) {
    double total = 0;
    for (const double fit : fits_) total += fit;
    std::vector<CardSet> picked;
    picked.reserve(static_cast<std::size_t>(count));
    const double step = total / count;
    double mark = step * (static_cast<double>(dice_.Next() >> 11) / 9007199254740992.0);
    double passed = 0;
    for (int i = 0; i < kFollowed && static_cast<int>(picked.size()) < count; ++i) {
      passed += fits_[i];
      while (mark < passed && static_cast<int>(picked.size()) < count) {
        picked.push_back(hands_[i]);
        mark += step;
      }
    }
    while (static_cast<int>(picked.size()) < count) picked.push_back(hands_[kFollowed - 1]);
    return picked;
  }

 private:
  CardSet drawable_;
  int knock_limit_;
  SightDice& dice_;
  CardSet taken_ = 0;
  std::array<CardSet, kFollowed> hands_{};
  std::array<CardSet, kFollowed> drawn_{};
  std::array<double, kFollowed> fits_{};
};

}  // namespace

std::vector<CardSet> GuessOtherHands(const SeatSight& sight, int count, SightDice& dice) {
  CardSet seen = CardsOf(sight.hand);
  for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
  const Seat other = OtherSeat(sight.seat);
  const CardSet known = sight.record.known_held[SeatIndex(other)] & ~seen;
  Followed followed(kWholeDeck & ~seen & ~known, sight.knock_limit, dice);
  CardSet discarded = 0;
  for (int i = 0; i < sight.record.count; ++i) {
    const SeenMove& move = sight.record.moves[i];
    const CardSet card = BitOf(move.card);
    if (move.seat == other) {
      switch (move.kind) {
        case SeenMove::Kind::TookPile:
          followed.Took(card);
          break;
        case SeenMove::Kind::DrewStock:
          followed.Drew(card);
          break;
        case SeenMove::Kind::Discarded:
          followed.Gave(card, discarded);
          break;
      }
    }
    if (move.kind == SeenMove::Kind::Discarded) discarded |= card;
  }
  return followed.Picked(count);
}

}  // namespace brisknot::engine
