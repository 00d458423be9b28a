#include "computer_player.h"

#include <algorithm>

#include "game.h"
#include "hand_analysis.h"
#include "live_count.h"

namespace brisknot::engine {
namespace {

// Only the start of the log counts: what the computer remembers of the deal.
constexpr int kRememberedDiscards = 36;

// The cards of one analysed eleven-card hand and the remembered discards, as
// the discard choice counts their live draws.
LiveCount DiscardView(const Hand& analysed, const DiscardLog& log) {
  CardSet deadwood = 0, melded = 0, discarded = 0;
  for (const HandSlot& slot : analysed.slots) {
    if (slot.code.IsEmpty()) continue;
    (slot.meld ? melded : deadwood) |= CardBit(slot.rank, SuitIndex(slot.code.suit));
  }
  LiveCount::RankCounts discarded_of_rank{};
  const int remembered = std::min(log.next - 1, kRememberedDiscards);
  for (int i = 0; i < remembered; ++i) {
    const CardCode card = log.entries[i];
    const int rank = RankOrdinal(card.rank);
    if (rank == kNoRank || SuitIndex(card.suit) < 0) continue;
    discarded |= CardBit(rank, SuitIndex(card.suit));
    ++discarded_of_rank[rank];
  }
  return LiveCount(deadwood, melded, discarded, discarded_of_rank);
}

// Four consecutive slots of a fully melded hand that hold a set of four or a
// run of four: giving up the first still leaves every card melded.
bool BreakableFour(const Hand& hand, int first) {
  bool same_rank = true, run = true;
  for (int slot = first + 1; slot < first + 4; ++slot) {
    const HandSlot& card = hand.slot(slot);
    const HandSlot& before = hand.slot(slot - 1);
    same_rank = same_rank && card.rank == before.rank;
    run = run && card.code.suit == before.code.suit && card.rank == before.rank + 1;
  }
  return same_rank || run;
}

// The slot of the analysed hand to give up.
int ChooseDiscardOnAnalysed(const Hand& analysed, const DiscardLog& log) {
  const LiveCount view = DiscardView(analysed, log);
  int highest_deadwood = 0;
  std::array<int, 3> first_with_score{};  // highest slot with score 0, 1, 2
  for (int slot = kHandSlots; slot >= 1; --slot) {
    const HandSlot& card = analysed.slot(slot);
    if (card.code.IsEmpty() || card.meld) continue;
    if (highest_deadwood == 0) highest_deadwood = slot;
    const int score = view.Score(card.rank, SuitIndex(card.code.suit));
    if (score < 3 && first_with_score[score] == 0) first_with_score[score] = slot;
  }
  for (int slot : first_with_score) {
    if (slot != 0) return slot;
  }
  if (highest_deadwood != 0) return highest_deadwood;
  for (int first = 1; first <= kHandSlots - 3; ++first) {
    if (BreakableFour(analysed, first)) return first;
  }
  return kHandSlots;
}

int SlotOf(const Hand& hand, CardCode card) {
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    if (hand.slot(slot).code == card) return slot;
  }
  return kHandSlots;
}

}  // namespace

int ChooseSource(const Hand& hand, const DiscardPile& pile, LayoffLists& layoffs) {
  if (pile.count == 0) return Game::kFromStock;
  Hand with_pile_card = hand;
  static_cast<PlacedCard&>(with_pile_card.slot(kHandSlots)) = pile.Top();
  with_pile_card.count = kHandSlots;
  AnalyseHand(with_pile_card, layoffs);
  return MeldCardCount(with_pile_card) > MeldCardCount(hand) ? Game::kFromPile : Game::kFromStock;
}

// The choice is made on a fresh analysis of the hand, whose slots can differ
// from the hand's own where two arrangements tie; the card chosen is found
// again in the hand by its code.
int ChooseDiscard(const Hand& hand, const DiscardLog& log, LayoffLists& layoffs) {
  Hand analysed = hand;
  AnalyseHand(analysed, layoffs);
  return SlotOf(hand, analysed.slot(ChooseDiscardOnAnalysed(analysed, log)).code);
}

KnockDecision ChooseKnock(const Hand& hand, int knock_limit, const DiscardLog& log, LayoffLists& layoffs) {
  Hand analysed = hand;
  AnalyseHand(analysed, layoffs);
  const int discard = SlotOf(hand, analysed.slot(ChooseDiscardOnAnalysed(analysed, log)).code);
  if (Deadwood(analysed) == 0 || DeadwoodWithout(hand, discard, layoffs) == 0) return {true, discard};
  // The highest-ranking deadwood card decides whether to knock, whatever card
  // the discard choice preferred.
  int highest = kHandSlots;
  while (highest > 1 && (analysed.slot(highest).code.IsEmpty() || analysed.slot(highest).meld)) --highest;
  const int knock_slot = SlotOf(hand, analysed.slot(highest).code);
  if (DeadwoodWithout(hand, knock_slot, layoffs) <= knock_limit) return {true, knock_slot};
  return {false, discard};
}

}  // namespace brisknot::engine
