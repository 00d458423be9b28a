#include "take_chances.h"

#include <algorithm>

namespace brisknot::engine {
namespace {

constexpr int kGuesses = 64;
// How much a guess still counts for each move of the other seat it does not
// explain.
constexpr double kPassedAMeld = 0.05;
constexpr double kGaveUpAMeldCard = 0.1;

int MeldCards(CardSet hand) { return CardCount(Arrange(hand).melded); }

// Walks the other seat's moves back from now, holding the guessed hand as it
// was before each one (the cards drawn since are not known, and stay in).
double Fit(CardSet hand, const SeatSight& sight) {
  const Seat other = OtherSeat(sight.seat);
  double fit = 1;
  for (int i = sight.record.count - 1; i >= 0; --i) {
    const SeenMove& move = sight.record.moves[i];
    if (move.seat != other) continue;
    const CardSet card = BitOf(move.card);
    switch (move.kind) {
      case SeenMove::Kind::TookPile:
        hand &= ~card;
        break;
      case SeenMove::Kind::Discarded: {
        hand |= card;
        const Arrangement arrangement = Arrange(hand);
        if ((arrangement.melded & card) && (hand & ~arrangement.melded)) fit *= kGaveUpAMeldCard;
        break;
      }
      case SeenMove::Kind::DrewStock:
        if (card != 0 && MeldCards(hand | card) > MeldCards(hand)) fit *= kPassedAMeld;
        break;
    }
  }
  return fit;
}

}  // namespace

std::array<double, 64> TakeChances(const SeatSight& sight, CardSet cards, SightDice& dice) {
  std::array<double, 64> chances{};
  const CardSet own = CardsOf(sight.hand);
  CardSet seen = own;
  for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
  const CardSet known = sight.record.known_held[SeatIndex(OtherSeat(sight.seat))] & ~seen;
  const int to_guess = std::max(0, kHandSlots - 1 - CardCount(known));
  std::array<int, kDeckSize> unseen{};
  int count = 0;
  for (CardSet rest = kWholeDeck & ~seen & ~known; rest != 0; rest &= rest - 1) unseen[count++] = LowestBit(rest);
  if (count < to_guess) return chances;

  double total = 0;
  for (int g = 0; g < kGuesses; ++g) {
    CardSet hand = known;
    for (int i = 0; i < to_guess; ++i) {
      std::swap(unseen[i], unseen[i + dice.Below(count - i)]);
      hand |= CardSet{1} << unseen[i];
    }
    const double fit = Fit(hand, sight);
    total += fit;
    const int melded = MeldCards(hand);
    for (CardSet rest = cards; rest != 0; rest &= rest - 1) {
      const int bit = LowestBit(rest);
      if (MeldCards(hand | CardSet{1} << bit) > melded) chances[bit] += fit;
    }
  }
  for (double& chance : chances) chance /= total;
  return chances;
}

}  // namespace brisknot::engine
