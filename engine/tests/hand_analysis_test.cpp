/*
 * Checks AnalyseHand, which reorders a hand's slots, marks its melds and fills the layoff lists,
 * against fixed examples and against two independent oracles on random hands. Slot strings list
 * deadwood first, then melded cards marked with *, with ## for empty slots. Layoff lists hold two
 * entries per meld. ReferenceAnalysis repeats the search literally to fix the exact slot order and
 * layoffs, while BruteForceMinimumDeadwood only confirms the least deadwood. The property test
 * also reanalyses each arranged hand and checks that the result holds.
 */
#include "engine/hand_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/hand_samples.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::CardsOf;
using testing::HandOf;
using testing::SlotsOf;

// Six ## entries: two per meld, for up to three melds.
constexpr const char* kNoLayoffs = "## ## ## ## ## ##";

struct AnalysisCase {
  const char* name;
  const char* cards;
  const char* slots;
  int deadwood;
  // extends lists the cards one rank beyond a meld's ends, or a set's missing suit; extends_by_two
  // lists the cards two ranks beyond.
  const char* extends;
  const char* extends_by_two;
};

class AnalysisCaseTest : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(AnalysisCaseTest, ArrangesSlotsAndLayoffs) {
  const AnalysisCase& c = GetParam();
  Hand hand = HandOf(c.cards);
  LayoffLists layoffs;
  AnalyseHand(hand, layoffs);
  EXPECT_EQ(SlotsOf(hand), c.slots);
  EXPECT_EQ(Deadwood(hand), c.deadwood);
  EXPECT_EQ(CardsOf(layoffs.extends), c.extends);
  EXPECT_EQ(CardsOf(layoffs.extends_by_two), c.extends_by_two);
}

// A six-card heart run splits into 3H-5H and 6H-8H, leaving QS's 10, rather than a five-run that
// leaves 8H and QS. 7H 7D 7C 8H 9H keeps the heart run, 14 against 17 for the set. The tens set
// and the TH-QH run tie at 20, and the set, found first, stays.
INSTANTIATE_TEST_SUITE_P(
    Examples, AnalysisCaseTest,
    ::testing::Values(
        AnalysisCase{"NoMeldSortsByRankKeepingSlotOrder", "KS 5H 5D 9C AH", "AH 5H 5D 9C KS ## ## ## ## ## ##", 30,
                     kNoLayoffs, kNoLayoffs},
        AnalysisCase{"SixCardRunIsTwoRunsOfThree", "8H 3H 6H 4H 7H 5H QS",
                     "QS 3H* 4H* 5H* 6H* 7H* 8H* ## ## ## ##", 10, "2H 6H 5H 9H ## ##", "AH 7H 4H TH ## ##"},
        AnalysisCase{"CardGoesWhereItLeavesLessDeadwood", "7H 7D 7C 8H 9H", "7D 7C 7H* 8H* 9H* ## ## ## ## ## ##", 14,
                     "6H TH ## ## ## ##", "5H JH ## ## ## ##"},
        AnalysisCase{"EqualDeadwoodKeepsTheFirstMeldFound", "TH TD TC JH QH",
                     "JH QH TH* TD* TC* ## ## ## ## ## ##", 20, "TS ## ## ## ## ##", kNoLayoffs},
        AnalysisCase{"KingQueenAceIsNoRun", "QH KH AH", "AH QH KH ## ## ## ## ## ## ## ##", 21, kNoLayoffs,
                     kNoLayoffs},
        AnalysisCase{"AceTwoThreeIsARun", "3D AD 2D", "AD* 2D* 3D* ## ## ## ## ## ## ## ##", 0,
                     "4D ## ## ## ## ##", "5D ## ## ## ## ##"},
        AnalysisCase{"SetOfFourLaysOffNothing", "KH KD KC KS 2C", "2C KH* KD* KC* KS* ## ## ## ## ## ##", 2,
                     kNoLayoffs, kNoLayoffs},
        AnalysisCase{"RunFromTwoLaysOffBothEnds", "4H 2H 3H", "2H* 3H* 4H* ## ## ## ## ## ## ## ##", 0,
                     "AH 5H ## ## ## ##", "## 6H ## ## ## ##"},
        AnalysisCase{"RunToTheKingLaysOffBelowOnly", "KC QC JC TC 9C", "9C* TC* JC* QC* KC* ## ## ## ## ## ##", 0,
                     "8C ## ## ## ## ##", "7C ## ## ## ## ##"},
        AnalysisCase{"FiveThreeThreeFillsAllSlots", "5S 6S 7S 8S 9S 2H 2D 2C JH JD JC",
                     "5S* 6S* 7S* 8S* 9S* 2H* 2D* 2C* JH* JD* JC*", 0, "4S TS 2S ## JS ##", "3S JS ## ## ## ##"},
        AnalysisCase{"RunWhoseLowCardIsFollowedByItsRank", "5H 5S 6H 7H", "5S 5H* 6H* 7H* ## ## ## ## ## ## ##",
                     5, "4H 8H ## ## ## ##", "3H 9H ## ## ## ##"}),
    [](const ::testing::TestParamInfo<AnalysisCase>& info) { return info.param.name; });

TEST(AnalysisTest, LayoffListsDescribeTheLastHandThatHadMelds) {
  LayoffLists layoffs;
  Hand kings = HandOf("KH KD KC 4S");
  AnalyseHand(kings, layoffs);
  EXPECT_EQ(CardsOf(layoffs.extends), "KS ## ## ## ## ##");

  // A hand with no meld leaves the lists as the kings left them.
  Hand no_meld = HandOf("2H 9D QC");
  AnalyseHand(no_meld, layoffs);
  EXPECT_EQ(CardsOf(layoffs.extends), "KS ## ## ## ## ##");

  Hand run = HandOf("6D 7D 8D");
  AnalyseHand(run, layoffs);
  EXPECT_EQ(CardsOf(layoffs.extends), "5D 9D ## ## ## ##");
}

TEST(AnalysisTest, DeadwoodWithoutLeavesTheHandAsItWas) {
  Hand hand = HandOf("2H 3H 4H 9C 9D 9S KS QD 5C 6C 7S");
  LayoffLists layoffs;
  AnalyseHand(hand, layoffs);
  const std::string before = SlotsOf(hand);
  // Each slot in turn is emptied in a copy that is reanalysed; DeadwoodWithout must match that
  // copy's deadwood while leaving the analysed hand's slots untouched.
  for (int slot = 1; slot <= 11; ++slot) {
    Hand reference = hand;
    reference.slot(slot) = HandSlot{};
    AnalyseHand(reference, layoffs);
    EXPECT_EQ(DeadwoodWithout(hand, slot, layoffs), Deadwood(reference)) << slot;
    EXPECT_EQ(SlotsOf(hand), before);
  }
}

TEST(AnalysisTest, HandHoldsFindsMeldAndDeadwoodCardsAlike) {
  Hand hand = HandOf("2H 3H 4H 9C");
  LayoffLists layoffs;
  AnalyseHand(hand, layoffs);
  EXPECT_TRUE(HandHolds(hand, testing::Card("3H")));
  EXPECT_TRUE(HandHolds(hand, testing::Card("9C")));
  EXPECT_FALSE(HandHolds(hand, testing::Card("9D")));
}

// ---------------------------------------------------------------------------
// Two independent oracles for random hands.

// The search exactly as the rules state it, over the full lists of position
// subsets, with no shortcuts.
struct ReferenceResult {
  std::string slots;
  std::string extends;
  std::string extends_by_two;
  // Set only when some meld was kept; a meldless hand leaves AnalyseHand's lists as they were, so
  // the lists are not compared then.
  bool recorded = false;
};

ReferenceResult ReferenceAnalysis(const Hand& hand) {
  std::vector<PlacedCard> work;
  // Cards are ordered by rank ordinal, with ties in slot order, and padded to eleven with empty
  // places; the subsets index positions in this vector.
  for (int rank = 1; rank <= 13; ++rank) {
    for (const HandSlot& slot : hand.slots) {
      if (RankOrdinal(slot.code.rank) == rank) work.push_back(PlacedCard::Of(slot.code));
    }
  }
  while (work.size() < 11) work.push_back(PlacedCard{});

  // Every increasing list of positions 0 to 10 of the given size: 462 of five, 330 of four, 165 of
  // three.
  auto subsets = [](int size) {
    std::vector<std::vector<int>> all;
    std::vector<int> current;
    std::function<void(int)> grow = [&](int from) {
      if (static_cast<int>(current.size()) == size) return all.push_back(current);
      for (int p = from; p < 11; ++p) {
        current.push_back(p);
        grow(p + 1);
        current.pop_back();
      }
    };
    grow(0);
    return all;
  };
  // Positions ascend and work is sorted by rank, so a run means one suit with each rank one above
  // the last; an empty place fails the test.
  auto is_run = [&](const std::vector<int>& s) {
    for (size_t i = 0; i < s.size(); ++i) {
      if (work[s[i]].code.IsEmpty() || work[s[i]].code.suit != work[s[0]].code.suit) return false;
      if (i > 0 && work[s[i]].rank != work[s[i - 1]].rank + 1) return false;
    }
    return true;
  };
  auto is_set = [&](const std::vector<int>& s) {
    for (int p : s) {
      if (work[p].code.IsEmpty() || work[p].rank != work[s[0]].rank) return false;
    }
    return true;
  };
  // Five cards of one rank cannot exist, so a five-card meld is checked only as a run.
  auto is_meld = [&](const std::vector<int>& s) { return s.size() == 5 ? is_run(s) : is_run(s) || is_set(s); };
  auto disjoint = [](const std::vector<std::vector<int>>& melds, const std::vector<int>& s) {
    for (const auto& m : melds) {
      for (int p : s) {
        if (std::find(m.begin(), m.end(), p) != m.end()) return false;
      }
    }
    return true;
  };

  int total = 0;
  for (const PlacedCard& c : work) total += c.code.IsEmpty() ? 0 : c.points;
  int best = total;
  std::vector<std::vector<int>> kept;
  // The strict < keeps the first arrangement that reaches a given deadwood, so the search order
  // below decides ties.
  auto attempt = [&](const std::vector<std::vector<int>>& melds) {
    int deadwood = total;
    for (const auto& m : melds) {
      for (int p : m) deadwood -= work[p].points;
    }
    if (deadwood < best) best = deadwood, kept = melds;
  };
  const auto fives = subsets(5), fours = subsets(4), threes = subsets(3);
  auto with_third = [&](const std::vector<int>& a, const std::vector<std::vector<int>>& list) {
    for (const auto& b : list) {
      if (!is_meld(b) || !disjoint({a}, b)) continue;
      for (const auto& c : threes) {
        if (is_meld(c) && disjoint({a, b}, c)) attempt({a, b, c});
      }
      attempt({a, b});
    }
  };
  // Search order: a five-run paired with another five-run, with a four, with one or two threes, or
  // alone; then fours; then threes.
  for (const auto& a : fives) {
    if (!is_run(a)) continue;
    for (const auto& b : fives) {
      if (is_run(b) && disjoint({a}, b)) attempt({a, b});
    }
    for (const auto& b : fours) {
      if (is_meld(b) && disjoint({a}, b)) attempt({a, b});
    }
    with_third(a, threes);
    attempt({a});
  }
  for (const auto& a : fours) {
    if (!is_meld(a)) continue;
    with_third(a, fours);
    with_third(a, threes);
    attempt({a});
  }
  for (const auto& a : threes) {
    if (!is_meld(a)) continue;
    with_third(a, threes);
    attempt({a});
  }

  ReferenceResult result;
  result.recorded = !kept.empty();
  std::vector<std::pair<int, bool>> order;
  // Unmelded cards come first in position order, then each kept meld's cards in search order,
  // marked with *.
  for (int p = 0; p < 11; ++p) {
    if (!work[p].code.IsEmpty() && !std::any_of(kept.begin(), kept.end(), [&](const auto& m) {
          return std::find(m.begin(), m.end(), p) != m.end();
        }))
      order.push_back({p, false});
  }
  for (const auto& m : kept) {
    for (int p : m) order.push_back({p, true});
  }
  for (int i = 0; i < 11; ++i) {
    if (!result.slots.empty()) result.slots += ' ';
    if (i < static_cast<int>(order.size())) {
      result.slots += ToAscii(work[order[i].first].code) + (order[i].second ? "*" : "");
    } else {
      result.slots += "##";
    }
  }
  std::array<CardCode, 6> extends{}, by_two{};
  // Meld m writes entries 2m and 2m+1.
  for (size_t m = 0; m < kept.size(); ++m) {
    const PlacedCard first = work[kept[m][0]];
    const int r = first.rank, length = static_cast<int>(kept[m].size()), a = static_cast<int>(2 * m);
    const int s = SuitIndex(first.code.suit);
    if (is_set(kept[m])) {
      // Only a three-card set has a missing suit to list; a four-card set lists nothing.
      if (length == 3) {
        for (int suit = 0; suit < 4; ++suit) {
          if (std::none_of(kept[m].begin(), kept[m].end(), [&](int p) { return SuitIndex(work[p].code.suit) == suit; }))
            extends[a] = MakeCard(r, suit);
        }
      }
    } else if (r == 1) {
      extends[a] = MakeCard(1 + length, s);
      by_two[a] = MakeCard(2 + length, s);
    } else {
      extends[a] = MakeCard(r - 1, s);
      // King is rank 13, so a run ending at the king has no high entries, and a run from 2 has no
      // low two-away card.
      if (r + length <= 13) extends[a + 1] = MakeCard(r + length, s);
      if (r >= 3) by_two[a] = MakeCard(r - 2, s);
      if (r + length + 1 <= 13) by_two[a + 1] = MakeCard(r + length + 1, s);
    }
  }
  result.extends = CardsOf(extends);
  result.extends_by_two = CardsOf(by_two);
  return result;
}

// The least deadwood over every collection of disjoint melds of any length.
int BruteForceMinimumDeadwood(const std::vector<CardCode>& cards) {
  const int n = static_cast<int>(cards.size());
  std::vector<int> melds;
  // Every subset of three or more cards that is either a set of up to four or a same-suit
  // consecutive run becomes a meld mask, including runs of any length.
  for (int mask = 1; mask < (1 << n); ++mask) {
    std::vector<CardCode> in;
    for (int i = 0; i < n; ++i) {
      if (mask & (1 << i)) in.push_back(cards[i]);
    }
    if (in.size() < 3) continue;
    std::sort(in.begin(), in.end(), [](CardCode x, CardCode y) { return RankOrdinal(x.rank) < RankOrdinal(y.rank); });
    bool set = in.size() <= 4, run = true;
    for (size_t i = 1; i < in.size(); ++i) {
      set = set && in[i].rank == in[0].rank;
      run = run && in[i].suit == in[0].suit && RankOrdinal(in[i].rank) == RankOrdinal(in[i - 1].rank) + 1;
    }
    if (set || run) melds.push_back(mask);
  }
  // Counts the deadwood of the unused cards, then lowers it by each disjoint meld taken from index
  // from onward. Masks are tried in increasing order, so each combination is visited once.
  std::function<int(int, size_t)> least = [&](int used, size_t from) {
    int deadwood = 0;
    for (int i = 0; i < n; ++i) {
      if (!(used & (1 << i))) deadwood += PointValue(cards[i].rank);
    }
    for (size_t m = from; m < melds.size(); ++m) {
      if (!(melds[m] & used)) deadwood = std::min(deadwood, least(used | melds[m], m + 1));
    }
    return deadwood;
  };
  return least(0, 0);
}

std::vector<CardCode> RandomCards(std::mt19937& random, int count, samples::HandKind kind) {
  // The pool is shuffled and cut to count cards, so count must not exceed the pool's size.
  std::vector<CardCode> cards = samples::CardPool(kind, random);
  std::shuffle(cards.begin(), cards.end(), random);
  cards.resize(count);
  return cards;
}

TEST(AnalysisPropertyTest, MatchesTheLiteralSearchAndTheTrueMinimum) {
  std::mt19937 random(20261212);
  for (int trial = 0; trial < 3000; ++trial) {
    // Odd trials draw meld-rich hands. Every fourth trial, which is always even and so of the
    // Random kind, has 3 to 11 cards; the rest have eleven.
    const auto kind = trial % 2 == 1 ? samples::HandKind::MeldRich : samples::HandKind::Random;
    const int count = trial % 4 == 0 ? 3 + static_cast<int>(random() % 9) : 11;
    const std::vector<CardCode> cards = RandomCards(random, count, kind);
    Hand hand;
    // Only the PlacedCard part of each slot is set, and count marks how many slots are filled.
    for (int i = 0; i < count; ++i) static_cast<PlacedCard&>(hand.slots[i]) = PlacedCard::Of(cards[i]);
    hand.count = count;

    const ReferenceResult expected = ReferenceAnalysis(hand);
    LayoffLists layoffs;
    AnalyseHand(hand, layoffs);
    SCOPED_TRACE(SlotsOf(hand));
    ASSERT_EQ(SlotsOf(hand), expected.slots);
    if (expected.recorded) {
      ASSERT_EQ(CardsOf(layoffs.extends), expected.extends);
      ASSERT_EQ(CardsOf(layoffs.extends_by_two), expected.extends_by_two);
    }
    // The brute force may keep a six-card run whole where the search splits it; only the deadwood
    // has to agree.
    ASSERT_EQ(Deadwood(hand), BruteForceMinimumDeadwood(cards));

    // Analysing the arranged hand again keeps its deadwood; its slots move
    // only where arrangements tie and the new slot order meets another first.
    const int deadwood = Deadwood(hand);
    const ReferenceResult again = ReferenceAnalysis(hand);
    AnalyseHand(hand, layoffs);
    ASSERT_EQ(SlotsOf(hand), again.slots);
    ASSERT_EQ(Deadwood(hand), deadwood);
  }
}

}  // namespace
}  // namespace brisknot::engine
