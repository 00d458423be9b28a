#include "expert_player.h"

#include <algorithm>
#include <limits>

#include "card_set.h"
#include "gin_race.h"
#include "imagined_deals.h"
#include "playout_totals.h"
#include "sight_dice.h"
#include "take_chances.h"

namespace brisknot::engine {
namespace {

// A hand that can knock is worth this much more than its deadwood says.
constexpr double kKnockBonus = 20;
// Points a card the other seat would surely take from the pile costs.
constexpr double kFeedingCost = 5;
// Where only gin ends the deal, what the other seat takes is a step nearer its
// gin; it weighs little beside the race itself.
constexpr double kRaceFeedingCost = 2;
// The most promising discards are weighed two draws ahead, and after the
// first of them the best few discards are tried.
constexpr int kDiscardsLookedDeeper = 4;
constexpr int kDiscardsTriedAfterADraw = 3;
// Deals imagined to weigh a knock against going on: both are played out on
// the same ones, so that their totals differ by the choice alone.
constexpr int kImaginedDeals = 128;
// In Oklahoma, up to this knock limit the race to end the deal decides takes
// and discards; above it a hand's deadwood is the better guide.
constexpr int kRacesUpToLimit = 6;

// What the seat weighs a ten-card hand by, and the cards it may still draw.
class Outlook {
 public:
  Outlook(const SeatSight& sight, CardSet unseen) : limit_(sight.knock_limit), unseen_(unseen) {}

  double Worth(int deadwood) const { return deadwood <= limit_ ? deadwood - kKnockBonus : deadwood; }

  // The average worth of the ten cards after one more draw of an unseen
  // card, the best card then given up (or the drawn one).
  double AfterDraw(CardSet ten) const {
    const double now = Worth(Arrange(ten).deadwood);
    if (unseen_ == 0) return now;
    double sum = 0;
    for (CardSet rest = unseen_; rest != 0; rest &= rest - 1) {
      sum += std::min(now, Worth(LeastDeadwoodDiscard(ten | (rest & -rest)).deadwood));
    }
    return sum / CardCount(unseen_);
  }

  // The same two draws ahead: after each first draw the hand gives up one of
  // its best few cards, or knocks.
  double AfterTwoDraws(CardSet ten) const {
    if (unseen_ == 0) return Worth(Arrange(ten).deadwood);
    double sum = 0;
    for (CardSet rest = unseen_; rest != 0; rest &= rest - 1) {
      const CardSet card = rest & -rest;
      const CardSet eleven = ten | card;
      struct Option {
        int bit;
        int deadwood;
      };
      std::array<Option, kHandSlots> options{};
      int count = 0;
      for (CardSet left = eleven; left != 0; left &= left - 1) {
        const int bit = LowestBit(left);
        options[count++] = {bit, Arrange(eleven & ~(CardSet{1} << bit)).deadwood};
      }
      const int tried = std::min(count, kDiscardsTriedAfterADraw);
      std::partial_sort(options.begin(), options.begin() + tried, options.begin() + count,
                        [](const Option& a, const Option& b) { return a.deadwood < b.deadwood; });
      Outlook after(*this);
      after.unseen_ &= ~card;
      double best = std::numeric_limits<double>::infinity();
      for (int i = 0; i < tried; ++i) {
        const bool knocks = options[i].deadwood <= limit_;
        best = std::min(best, knocks ? Worth(options[i].deadwood)
                                     : after.AfterDraw(eleven & ~(CardSet{1} << options[i].bit)));
      }
      sum += best;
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

// The card to give up that leaves the best average over the next draws.
int BestDiscard(const SeatSight& sight, CardSet own, const Outlook& outlook, SightDice& dice) {
  const std::array<double, 64> taken = TakeChances(sight, own, dice);
  struct Option {
    int bit;
    double value;
  };
  std::array<Option, kHandSlots> options{};
  int count = 0;
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    options[count++] = {bit, outlook.AfterDraw(Without(own, bit)) + kFeedingCost * taken[bit]};
  }
  const auto better = [](const Option& a, const Option& b) { return a.value < b.value; };
  std::stable_sort(options.begin(), options.begin() + count, better);
  const int deeper = std::min(count, kDiscardsLookedDeeper);
  for (int i = 0; i < deeper; ++i) {
    options[i].value = outlook.AfterTwoDraws(Without(own, options[i].bit)) + kFeedingCost * taken[options[i].bit];
  }
  std::stable_sort(options.begin(), options.begin() + deeper, better);
  return options[0].bit;
}

// Gin at once; any other knock only when, played out over imagined deals, it
// scores at least as well as going on with the best discard: a knock risks
// an undercut, and a higher limit or a doubled deal changes what it is worth.
// `discard` picks the card to give up when the seat goes on.
template <typename PickDiscard>
Decision ChooseDiscard(const SeatSight& sight, CardSet own, PickDiscard discard) {
  int knock_bit = -1, least = 1000;
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int left = Arrange(Without(own, bit)).deadwood;
    if (left < least) {
      least = left;
      knock_bit = bit;
    }
  }
  if (least == 0) return {Decision::Kind::Knock, SlotHolding(sight.hand, knock_bit)};
  SightDice dice(sight);
  const int discard_bit = discard(dice);
  if (least > sight.knock_limit) return {Decision::Kind::Discard, SlotHolding(sight.hand, discard_bit)};

  const std::vector<PlayoutDeal> deals = ImagineDeals(sight, kImaginedDeals, dice);
  // The knock card matters too: what stays decides the other seat's layoffs.
  long best_knock = KnockTotal(deals, Without(own, knock_bit));
  for (CardSet rest = own; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const CardSet kept = Without(own, bit);
    if (bit == knock_bit || Arrange(kept).deadwood > sight.knock_limit) continue;
    const long total = KnockTotal(deals, kept);
    if (total > best_knock) {
      best_knock = total;
      knock_bit = bit;
    }
  }
  if (best_knock >= DiscardTotal(deals, discard_bit)) {
    return {Decision::Kind::Knock, SlotHolding(sight.hand, knock_bit)};
  }
  return {Decision::Kind::Discard, SlotHolding(sight.hand, discard_bit)};
}

// Where the knock limit is low or only gin ends the deal, a hand's deadwood
// says little of how soon it ends the deal: the race to the end decides what
// to take and what to give up.
Decision RaceMove(const SeatSight& sight, CardSet own, CardSet unseen) {
  const CardSet discarded = sight.record.discarded[0] | sight.record.discarded[1];
  if (!sight.ToDiscard()) {
    if (sight.pile.count == 0) return {Decision::Kind::TakeStock};
    SightDice dice(sight);
    const GinRace race(unseen, discarded, sight.stock_count / 2 - 1, dice, sight.knock_limit);
    const bool pile = race.Holding(own | BitOf(sight.pile.Top().code)) > race.Drawing(own);
    return {pile ? Decision::Kind::TakePile : Decision::Kind::TakeStock};
  }
  return ChooseDiscard(sight, own, [&](SightDice& dice) {
    const GinRace race(unseen, discarded, (sight.stock_count - 1) / 2, dice, sight.knock_limit);
    const std::array<double, 64> taken = TakeChances(sight, own, dice);
    int best = -1;
    double best_points = 0;
    for (CardSet rest = own; rest != 0; rest &= rest - 1) {
      const int bit = LowestBit(rest);
      const double points = race.Waiting(Without(own, bit)) - kRaceFeedingCost * taken[bit];
      if (best < 0 || points > best_points) {
        best = bit;
        best_points = points;
      }
    }
    return best;
  });
}

}  // namespace

Decision ExpertPlayer::Decide(const SeatSight& sight) {
  const CardSet own = CardsOf(sight.hand);
  CardSet seen = own | sight.record.known_held[SeatIndex(OtherSeat(sight.seat))];
  for (int i = 0; i < sight.pile.count; ++i) seen |= BitOf(sight.pile.cards[i].code);
  const bool races = sight.knock_limit == 0 ||
                     (sight.variant == RulesVariant::Oklahoma && sight.knock_limit <= kRacesUpToLimit);
  if (races) return RaceMove(sight, own, kWholeDeck & ~seen);
  const Outlook outlook(sight, kWholeDeck & ~seen);
  if (!sight.ToDiscard()) return ChooseTake(sight, own, outlook);
  return ChooseDiscard(sight, own, [&](SightDice& dice) { return BestDiscard(sight, own, outlook, dice); });
}

}  // namespace brisknot::engine
