#include "computer_player.h"

#include <algorithm>
#include <bitset>

#include "game.h"
#include "hand_analysis.h"

namespace brisknot::engine {
namespace {

// Only the start of the log counts: what the computer remembers of the deal.
constexpr int kRememberedDiscards = 36;

int CardId(int rank, int suit) { return (rank - 1) * 4 + suit; }

// The cards of one analysed eleven-card hand as the discard choice sees them.
class DiscardView {
 public:
  DiscardView(const Hand& analysed, const DiscardLog& log) {
    for (const HandSlot& slot : analysed.slots) {
      if (slot.code.IsEmpty()) continue;
      const int id = CardId(slot.rank, SuitIndex(slot.code.suit));
      (slot.meld ? melded_ : deadwood_).set(id);
    }
    const int remembered = std::min(log.next - 1, kRememberedDiscards);
    for (int i = 0; i < remembered; ++i) {
      const CardCode card = log.entries[i];
      const int rank = RankOrdinal(card.rank);
      if (rank == kNoRank || SuitIndex(card.suit) < 0) continue;
      discarded_.set(CardId(rank, SuitIndex(card.suit)));
      ++discarded_of_rank_[rank];
    }
  }

  // The sum of the live counts of the card's draws: how much holding on to it
  // may still bring.
  int Score(int rank, int suit) const {
    return PairLive(rank) + ConnectedLive(rank, suit) + EdgeLive(rank, suit) + GappedLive(rank, suit);
  }

 private:
  bool Deadwood(int rank, int suit) const { return rank >= 1 && rank <= 13 && deadwood_[CardId(rank, suit)]; }
  // Neither in the computer's deadwood nor among the remembered discards.
  int Available(int rank, int suit) const {
    return !deadwood_[CardId(rank, suit)] && !discarded_[CardId(rank, suit)] ? 1 : 0;
  }
  int CountOfRank(const std::bitset<52>& cards, int rank) const {
    int count = 0;
    for (int suit = 0; suit < 4; ++suit) count += cards[CardId(rank, suit)];
    return count;
  }

  // Two deadwood cards of a rank wait for the other two. A card taken back
  // from the pile and discarded again is logged twice, so the count can drop
  // below zero: no live card is left then.
  int PairLive(int rank) const {
    if (CountOfRank(deadwood_, rank) != 2) return 0;
    return std::max(0, 2 - CountOfRank(melded_, rank) - discarded_of_rank_[rank]);
  }

  // Two touching cards from 2-3 up to J-Q wait at both ends; the partner
  // above decides when there are two.
  int ConnectedLive(int rank, int suit) const {
    int low = 0;
    if (rank >= 2 && rank + 1 <= 12 && Deadwood(rank + 1, suit)) {
      low = rank;
    } else if (rank - 1 >= 2 && rank <= 12 && Deadwood(rank - 1, suit)) {
      low = rank - 1;
    }
    return low == 0 ? 0 : Available(low - 1, suit) + Available(low + 2, suit);
  }

  // A-2 waits for the three, Q-K for the jack; only the ace and the king count it.
  int EdgeLive(int rank, int suit) const {
    if (rank == 1 && Deadwood(2, suit)) return Available(3, suit);
    if (rank == 13 && Deadwood(12, suit)) return Available(11, suit);
    return 0;
  }

  // A card two ranks away waits for the one in between; above decides.
  int GappedLive(int rank, int suit) const {
    if (Deadwood(rank + 2, suit)) return Available(rank + 1, suit);
    if (Deadwood(rank - 2, suit)) return Available(rank - 1, suit);
    return 0;
  }

  std::bitset<52> deadwood_;
  std::bitset<52> melded_;
  std::bitset<52> discarded_;
  std::array<int, 14> discarded_of_rank_{};
};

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
  const DiscardView view(analysed, log);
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
