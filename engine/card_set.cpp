#include "card_set.h"

namespace brisknot::engine {
namespace {

struct Meld {
  CardSet cards;
  int points;
};

// Runs of three to five and sets of three or four: every longer run splits
// into these, so the least deadwood is the same as with runs of any length.
struct MeldList {
  std::array<Meld, 64> items;
  int size = 0;

  void Add(CardSet cards) { items[size++] = {cards, PointsOf(cards)}; }
};

constexpr CardSet kRankAcrossSuits = CardSet{1} | CardSet{1} << 16 | CardSet{1} << 32 | CardSet{1} << 48;

MeldList FindMelds(CardSet hand) {
  MeldList melds;
  for (int rank = 1; rank <= 13; ++rank) {
    const CardSet of_rank = hand & (kRankAcrossSuits << rank);
    const int count = CardCount(of_rank);
    if (count < 3) continue;
    if (count == 4) {
      melds.Add(of_rank);
      for (CardSet rest = of_rank; rest != 0; rest &= rest - 1) melds.Add(of_rank & ~(rest & -rest));
    } else {
      melds.Add(of_rank);
    }
  }
  // A bit b starts a run of three when b, b+1 and b+2 are held; lanes are
  // sixteen bits wide with empty bits at both ends, so runs never cross suits.
  const CardSet threes = hand & hand >> 1 & hand >> 2;
  for (CardSet starts = threes; starts != 0; starts &= starts - 1) {
    const int bit = LowestBit(starts);
    CardSet run = CardSet{7} << bit;
    melds.Add(run);
    for (int next = bit + 3; next < bit + 5 && (hand >> next & 1); ++next) {
      run |= CardSet{1} << next;
      melds.Add(run);
    }
  }
  return melds;
}

class Packing {
 public:
  Packing(const MeldList& melds, int total) : melds_(melds), total_(total) {}

  void Search(int from, CardSet used, int points, int unused_points, int depth) {
    if (points > best_points_) {
      best_points_ = points;
      best_ = current_;
      best_count_ = depth;
    }
    if (depth == 3 || points + unused_points <= best_points_ || best_points_ == total_) return;
    for (int i = from; i < melds_.size; ++i) {
      const Meld& meld = melds_.items[i];
      if (meld.cards & used) continue;
      current_[depth] = meld.cards;
      Search(i + 1, used | meld.cards, points + meld.points, unused_points - meld.points, depth + 1);
      current_[depth] = 0;
    }
  }

  Arrangement Result(CardSet hand) const {
    Arrangement arrangement;
    arrangement.melds = best_;
    arrangement.meld_count = best_count_;
    for (CardSet meld : best_) arrangement.melded |= meld;
    arrangement.deadwood = PointsOf(hand & ~arrangement.melded);
    return arrangement;
  }

 private:
  const MeldList& melds_;
  const int total_;
  int best_points_ = 0;
  int best_count_ = 0;
  std::array<CardSet, 3> current_{};
  std::array<CardSet, 3> best_{};
};

}  // namespace

CardSet CardsOf(const Hand& hand) {
  CardSet cards = 0;
  for (const HandSlot& slot : hand.slots) cards |= BitOf(slot.code);
  return cards;
}

int PointsOf(CardSet cards) {
  int points = 0;
  for (; cards != 0; cards &= cards - 1) points += BitPoints(LowestBit(cards));
  return points;
}

Arrangement Arrange(CardSet hand) {
  const MeldList melds = FindMelds(hand);
  const int total = PointsOf(hand);
  Packing packing(melds, total);
  if (melds.size > 0) packing.Search(0, 0, 0, total, 0);
  return packing.Result(hand);
}

int Neighbours(CardSet cards, int bit) {
  const CardSet same_rank = kRankAcrossSuits << BitRank(bit);
  const CardSet near_in_suit = (CardSet{0x1F} << bit) >> 2;
  return CardCount(cards & (same_rank | near_in_suit) & ~(CardSet{1} << bit));
}

LeastDeadwood LeastDeadwoodDiscard(CardSet eleven) {
  const Arrangement arrangement = Arrange(eleven);
  const CardSet deadwood = eleven & ~arrangement.melded;
  if (deadwood != 0) {
    // Giving up a deadwood card leaves the arrangement's melds standing, and
    // no arrangement of the other ten does better.
    int best = -1, best_points = -1, best_neighbours = 0;
    for (CardSet rest = deadwood; rest != 0; rest &= rest - 1) {
      const int bit = LowestBit(rest);
      const int points = BitPoints(bit);
      const int neighbours = Neighbours(deadwood, bit);
      if (points > best_points || (points == best_points && neighbours < best_neighbours)) {
        best = bit;
        best_points = points;
        best_neighbours = neighbours;
      }
    }
    return {best, arrangement.deadwood - best_points};
  }
  LeastDeadwood best{-1, 1000};
  for (CardSet rest = eleven; rest != 0; rest &= rest - 1) {
    const int bit = LowestBit(rest);
    const int left = Arrange(eleven & ~(CardSet{1} << bit)).deadwood;
    if (left < best.deadwood || (left == best.deadwood && BitPoints(bit) >= BitPoints(best.bit))) best = {bit, left};
  }
  return best;
}

}  // namespace brisknot::engine
