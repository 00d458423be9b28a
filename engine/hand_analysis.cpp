#include "hand_analysis.h"

#include <algorithm>
#include <bit>

namespace brisknot::engine {
namespace {

// Positions 0..10 of the working copy (the hand sorted by rank). A set of
// positions is a mask in which position p is bit 10 - p: ordering masks from
// high to low then orders the subsets the way the search lists them, by their
// lowest position first, then by the next, and so on.
using Mask = std::uint16_t;
constexpr int kPositions = kHandSlots;
constexpr Mask Bit(int position) { return static_cast<Mask>(1u << (kPositions - 1 - position)); }
int LowestPosition(Mask mask) { return kPositions - std::bit_width(static_cast<unsigned>(mask)); }

// Calls `visit` with the positions of `mask` in increasing order.
template <typename Visit>
void ForEachPosition(Mask mask, Visit visit) {
  while (mask != 0) {
    const int p = LowestPosition(mask);
    visit(p);
    mask = static_cast<Mask>(mask ^ Bit(p));
  }
}

constexpr std::uint8_t kNoSuit = 4;

struct Meld {
  Mask mask;
  int points;
};

// The melds of one size, in search order. Capacities hold every subset of
// that size an eleven-card hand can make (runs of five: one per start card).
template <int Capacity>
struct MeldList {
  std::array<Meld, Capacity> items;
  int size = 0;
  int max_points = 0;

  void Add(Mask mask, int points) {
    items[size++] = {mask, points};
    max_points = std::max(max_points, points);
  }
  const Meld* begin() const { return items.data(); }
  const Meld* end() const { return items.data() + size; }
};

// The real cards of the hand in rank order; cards of equal rank keep their
// slot order. Position p holds the card of slot `slot[p]` (0-based).
struct WorkingCopy {
  std::array<std::uint8_t, kPositions> slot;
  std::array<std::uint8_t, kPositions> rank;
  std::array<std::uint8_t, kPositions> points;
  std::array<std::uint8_t, kPositions> suit;  // 0..3, or kNoSuit when the code names none
  std::array<std::uint8_t, kPositions> group_end;  // for set starts: one past the last card of p's rank
  std::array<std::uint16_t, kNoSuit + 1> ranks_of_suit{};  // bit r: the rank r card of that suit is held
  Mask set_starts = 0;   // positions that are the lowest card of some set
  Mask meld_starts = 0;  // positions that are the lowest card of some set or run
  int size = 0;   // real cards; positions from `size` on are empty
  int total = 0;  // points of all real cards
};

WorkingCopy BuildWorkingCopy(const Hand& hand) {
  // Bucket the slots by rank: walking the buckets upwards, each bucket's slots
  // upwards, gives the rank order with equal ranks in slot order.
  std::array<std::uint16_t, 14> slots_of_rank{};
  unsigned ranks_present = 0;
  for (int s = 0; s < kPositions; ++s) {
    const std::uint8_t rank = RankOrdinal(hand.slots[s].code.rank);
    if (rank == kNoRank) continue;
    slots_of_rank[rank] = static_cast<std::uint16_t>(slots_of_rank[rank] | 1u << s);
    ranks_present |= 1u << rank;
  }
  WorkingCopy copy;
  int p = 0;
  for (; ranks_present != 0; ranks_present &= ranks_present - 1) {
    const auto rank = static_cast<std::uint8_t>(std::countr_zero(ranks_present));
    const std::uint8_t points = PointsOfOrdinal(rank);
    const int group = p;
    for (unsigned slots = slots_of_rank[rank]; slots != 0; slots &= slots - 1, ++p) {
      const int slot = std::countr_zero(slots);
      const int suit = SuitIndex(hand.slots[slot].code.suit);
      copy.slot[p] = static_cast<std::uint8_t>(slot);
      copy.rank[p] = rank;
      copy.points[p] = points;
      copy.suit[p] = static_cast<std::uint8_t>(suit < 0 ? kNoSuit : suit);
      copy.ranks_of_suit[copy.suit[p]] = static_cast<std::uint16_t>(copy.ranks_of_suit[copy.suit[p]] | 1u << rank);
      copy.total += points;
    }
    // Every card of a group of three or more but its last two starts a set.
    for (int q = group; q + 2 < p; ++q) {
      copy.group_end[q] = static_cast<std::uint8_t>(p);
      copy.set_starts |= Bit(q);
    }
  }
  copy.size = p;
  copy.meld_starts = copy.set_starts;
  // A run of three starts at rank r of a suit when r, r+1 and r+2 are held.
  unsigned any_run = 0;
  for (int suit = 0; suit < kNoSuit; ++suit) {
    const unsigned ranks = copy.ranks_of_suit[suit];
    any_run |= ranks & ranks >> 1 & ranks >> 2;
  }
  if (any_run != 0) {
    for (int q = 0; q < copy.size; ++q) {
      const unsigned ranks = copy.ranks_of_suit[copy.suit[q]] >> copy.rank[q];
      if (copy.suit[q] != kNoSuit && (ranks & 7) == 7) copy.meld_starts |= Bit(q);
    }
  }
  return copy;
}

struct AllMelds {
  MeldList<kPositions> fives;
  MeldList<330> fours;
  MeldList<165> threes;
};

// Every meld of the working copy, each list in search order. For a given lowest
// position the sets come first (their other cards share its rank, so they sit
// at lower positions than any run partner), and at most one run of each length
// starts there.
void FindMelds(const WorkingCopy& copy, AllMelds& melds) {
  if (copy.meld_starts == 0) return;
  std::uint8_t position_of[kNoSuit][14];  // read only where ranks_of_suit has the bit
  for (int p = 0; p < copy.size; ++p) {
    if (copy.suit[p] != kNoSuit) position_of[copy.suit[p]][copy.rank[p]] = static_cast<std::uint8_t>(p);
  }
  auto points = [&](int p) { return int{copy.points[p]}; };

  ForEachPosition(copy.meld_starts, [&](int p) {
    const int group_end = (copy.set_starts & Bit(p)) ? copy.group_end[p] : 0;
    for (int j = p + 1; j < group_end; ++j) {
      for (int l = j + 1; l < group_end; ++l) {
        melds.threes.Add(Bit(p) | Bit(j) | Bit(l), points(p) + points(j) + points(l));
        for (int m = l + 1; m < group_end; ++m) {
          melds.fours.Add(Bit(p) | Bit(j) | Bit(l) | Bit(m), points(p) + points(j) + points(l) + points(m));
        }
      }
    }
    const int suit = copy.suit[p];
    if (suit == kNoSuit) return;
    const int rank = copy.rank[p];
    const unsigned above = static_cast<unsigned>(copy.ranks_of_suit[suit]) >> (rank + 1);
    Mask run = Bit(p);
    int run_points = points(p);
    for (int length = 2; length <= 5 && (above >> (length - 2) & 1); ++length) {
      const int next = position_of[suit][rank + length - 1];
      run |= Bit(next);
      run_points += points(next);
      if (length == 3) melds.threes.Add(run, run_points);
      if (length == 4) melds.fours.Add(run, run_points);
      if (length == 5) melds.fives.Add(run, run_points);
    }
  });
}

// The exhaustive search over trial arrangements of up to three melds, in the
// fixed order that settles ties: a trial is kept only when it melds strictly
// more points than every trial before it. Trials that cannot beat the best so
// far are skipped unseen, which changes nothing about what is kept.
class ArrangementSearch {
 public:
  ArrangementSearch(const AllMelds& melds, int total, int cards) : melds_(melds), total_(total), cards_(cards) {}

  void Run() {
    const int three = melds_.threes.max_points;
    const int best_after_five =
        std::max({melds_.fives.max_points, melds_.fours.max_points, 2 * three});
    for (const Meld& a : melds_.fives) {
      if (a.points + best_after_five <= best_points_) continue;
      for (const Meld& b : melds_.fives) TryPair(a, b);
      for (const Meld& b : melds_.fours) TryPair(a, b);
      for (const Meld& b : melds_.threes) TryPairAndThird(a, b, 5 + 3);
      Try(a.points, a.mask);
      if (Complete()) return;
    }
    const int best_after_four = std::max(melds_.fours.max_points, three) + three;
    for (const Meld& a : melds_.fours) {
      if (a.points + best_after_four <= best_points_) continue;
      for (const Meld& b : melds_.fours) TryPairAndThird(a, b, 4 + 4);
      for (const Meld& b : melds_.threes) TryPairAndThird(a, b, 4 + 3);
      Try(a.points, a.mask);
      if (Complete()) return;
    }
    for (const Meld& a : melds_.threes) {
      if (a.points + 2 * three <= best_points_) continue;
      for (const Meld& b : melds_.threes) TryPairAndThird(a, b, 3 + 3);
      Try(a.points, a.mask);
      if (Complete()) return;
    }
  }

  // The melds of the arrangement kept, in its order; unused places are 0.
  const std::array<Mask, 3>& kept() const { return kept_; }

 private:
  // Once every card melds nothing can be strictly better.
  bool Complete() const { return best_points_ == total_; }

  void Try(int points, Mask a, Mask b = 0, Mask c = 0) {
    if (points <= best_points_) return;
    best_points_ = points;
    kept_ = {a, b, c};
  }

  void TryPair(const Meld& a, const Meld& b) {
    if ((a.mask & b.mask) == 0) Try(a.points + b.points, a.mask, b.mask);
  }

  // Every third meld of three with A and B first, then A and B alone.
  void TryPairAndThird(const Meld& a, const Meld& b, int pair_cards) {
    if (a.mask & b.mask) return;
    const int pair_points = a.points + b.points;
    if (pair_points + melds_.threes.max_points <= best_points_) return;
    const Mask used = a.mask | b.mask;
    if (pair_cards + 3 <= cards_) {
      for (const Meld& c : melds_.threes) {
        if ((c.mask & used) == 0) Try(pair_points + c.points, a.mask, b.mask, c.mask);
      }
    }
    Try(pair_points, a.mask, b.mask);
  }

  const AllMelds& melds_;
  const int total_;
  const int cards_;
  int best_points_ = 0;
  std::array<Mask, 3> kept_{};
};

void WriteLayoffs(const WorkingCopy& copy, Mask meld, int first_entry, LayoffLists& layoffs) {
  const int low = LowestPosition(meld);
  const int rank = copy.rank[low];
  const int suit = copy.suit[low];
  const int length = std::popcount(static_cast<unsigned>(meld));
  const bool is_set = copy.rank[LowestPosition(static_cast<Mask>(meld ^ Bit(low)))] == rank;
  const int a = first_entry - 1;  // 0-based index of the meld's first entry
  if (is_set) {
    if (length != 3) return;
    int suits_present = 0;
    ForEachPosition(meld, [&](int p) { suits_present |= 1 << copy.suit[p]; });
    for (int missing = 0; missing < 4; ++missing) {
      if (!(suits_present & (1 << missing))) layoffs.extends[a] = MakeCard(rank, missing);
    }
    return;
  }
  if (rank == 1) {
    layoffs.extends[a] = MakeCard(1 + length, suit);
    layoffs.extends_by_two[a] = MakeCard(2 + length, suit);
    return;
  }
  layoffs.extends[a] = MakeCard(rank - 1, suit);
  if (rank + length <= 13) layoffs.extends[a + 1] = MakeCard(rank + length, suit);
  if (rank >= 3) layoffs.extends_by_two[a] = MakeCard(rank - 2, suit);
  if (rank + length + 1 <= 13) layoffs.extends_by_two[a + 1] = MakeCard(rank + length + 1, suit);
}

}  // namespace

void AnalyseHand(Hand& hand, LayoffLists& layoffs) {
  const WorkingCopy copy = BuildWorkingCopy(hand);
  AllMelds melds;
  FindMelds(copy, melds);
  ArrangementSearch search(melds, copy.total, copy.size);
  search.Run();

  const Hand before = hand;
  int slot = 0;
  auto write = [&](int p, std::uint8_t meld) {
    HandSlot& target = hand.slots[slot++];
    target.code = before.slots[copy.slot[p]].code;
    target.rank = copy.rank[p];
    target.points = copy.points[p];
    target.meld = meld;
  };
  const auto& kept = search.kept();
  const Mask melded = kept[0] | kept[1] | kept[2];
  for (int p = 0; p < copy.size; ++p) {
    if (!(melded & Bit(p))) write(p, 0);
  }
  if (melded != 0) {
    layoffs = LayoffLists{};
    int first_entry = 1;
    for (Mask meld : kept) {
      if (meld == 0) break;
      ForEachPosition(meld, [&](int p) { write(p, 1); });
      WriteLayoffs(copy, meld, first_entry, layoffs);
      first_entry += 2;
    }
  }
  for (; slot < kHandSlots; ++slot) hand.slots[slot] = HandSlot{};
}

int Deadwood(const Hand& hand) {
  int points = 0;
  for (const HandSlot& slot : hand.slots) {
    if (!slot.code.IsEmpty() && slot.meld == 0) points += slot.points;
  }
  return points;
}

int DeadwoodWithout(const Hand& hand, int slot, LayoffLists& layoffs) {
  Hand copy = hand;
  copy.slot(slot) = HandSlot{};
  AnalyseHand(copy, layoffs);
  return Deadwood(copy);
}

bool HandHolds(const Hand& hand, CardCode card) {
  return std::any_of(hand.slots.begin(), hand.slots.end(), [&](const HandSlot& slot) { return slot.code == card; });
}

int MeldCardCount(const Hand& hand) {
  return static_cast<int>(
      std::count_if(hand.slots.begin(), hand.slots.end(), [](const HandSlot& slot) { return slot.meld == 1; }));
}

}  // namespace brisknot::engine
