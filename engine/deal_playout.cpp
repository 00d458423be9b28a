#include "deal_playout.h"

#include "scoring.h"
#include "standard_on_cards.h"

namespace brisknot::engine {
namespace {

// Pile cards traded back and forth could prolong a deal without end; a real
// deal ends well before.
constexpr int kMostTurns = 120;

constexpr CardSet kRankAcrossSuits = CardSet{1} | CardSet{1} << 16 | CardSet{1} << 32 | CardSet{1} << 48;

bool IsRun(CardSet meld) {
  const CardSet shifted = meld >> LowestBit(meld);
  return (shifted & (shifted + 1)) == 0;
}

// The points of the defender's deadwood that go onto the knocker's melds:
// the fourth card of a set, and cards that lengthen a run one by one.
int LaidOffPoints(const Arrangement& knocker, CardSet deadwood) {
  CardSet laid = 0;
  for (int i = 0; i < knocker.meld_count; ++i) {
    const CardSet meld = knocker.melds[i];
    if (!IsRun(meld)) {
      laid |= deadwood & kRankAcrossSuits << BitRank(LowestBit(meld));
      continue;
    }
    for (CardSet run = meld;;) {
      const CardSet next = (run << 1 | run >> 1) & deadwood & ~laid;
      if (next == 0) break;
      run |= next;
      laid |= next;
    }
  }
  return PointsOf(laid);
}

// The seat holding eleven cards knocks or gives one up; true, with the
// deal's result, when that ends the deal.
bool EndsOnDiscard(PlayoutDeal& deal, int seat, int& result) {
  const CardSet eleven = deal.hands[seat];
  const LeastDeadwood choice = LeastDeadwoodDiscard(eleven);
  if (choice.deadwood <= deal.knock_limit) {
    result = KnockResult(deal, seat, eleven & ~(CardSet{1} << choice.bit));
    return true;
  }
  if (deal.stock_count <= 2) {
    result = 0;
    return true;
  }
  deal.Discard(seat, StandardDiscard(eleven, deal.discarded));
  return false;
}

}  // namespace

void PlayoutDeal::Take(int seat, bool from_pile) {
  if (from_pile) {
    hands[seat] |= PileTop();
    --pile_count;
  } else {
    hands[seat] |= CardSet{1} << stock[stock_next++];
    --stock_count;
  }
}

void PlayoutDeal::Discard(int seat, int bit) {
  hands[seat] &= ~(CardSet{1} << bit);
  discarded |= CardSet{1} << bit;
  pile[pile_count++] = static_cast<std::int8_t>(bit);
}

int KnockResult(const PlayoutDeal& deal, int knocker, CardSet kept) {
  const Arrangement knocks = Arrange(kept);
  const CardSet other = deal.hands[1 - knocker];
  const Arrangement defends = Arrange(other);
  int defender_deadwood = defends.deadwood;
  if (knocks.deadwood > 0) defender_deadwood -= LaidOffPoints(knocks, other & ~defends.melded);
  const KnockScore score = ScoreKnock(knocks.deadwood, defender_deadwood, deal.double_deal);
  const int knocker_gain = score.knocker - score.defender;
  return knocker == 0 ? knocker_gain : -knocker_gain;
}

int PlayOutFromTake(PlayoutDeal deal, int seat) {
  for (int turn = 0; turn < kMostTurns; ++turn) {
    deal.Take(seat, StandardTakesPile(deal.hands[seat], deal.PileTop()));
    int result = 0;
    if (EndsOnDiscard(deal, seat, result)) return result;
    seat = 1 - seat;
  }
  return 0;
}

int PlayOutFromDiscard(PlayoutDeal deal, int seat) {
  int result = 0;
  if (EndsOnDiscard(deal, seat, result)) return result;
  return PlayOutFromTake(deal, 1 - seat);
}

}  // namespace brisknot::engine
