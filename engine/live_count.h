#pragma once

#include <array>

#include "card_set.h"

namespace brisknot::engine {

// How many cards that could still meld with a deadwood card are neither
// deadwood nor discarded: its pair's partners, the ends of a touching pair,
// the card that fills a gap. The standard player gives up the card whose
// draws are the fewest.
class LiveCount {
 public:
  // How many discards of each rank (1 to 13) were seen: a card taken back from
  // the pile and discarded again may count twice.
  using RankCounts = std::array<int, 14>;

  LiveCount(CardSet deadwood, CardSet melded, CardSet discarded, const RankCounts& discarded_of_rank)
      : deadwood_(deadwood), melded_(melded), discarded_(discarded), discarded_of_rank_(discarded_of_rank) {}

  // The sum of the live counts of the card's draws: how much holding on to it
  // may still bring.
  int Score(int rank, int suit) const {
    return PairLive(rank) + ConnectedLive(rank, suit) + EdgeLive(rank, suit) + GappedLive(rank, suit);
  }

 private:
  bool Deadwood(int rank, int suit) const;
  // Neither deadwood nor discarded.
  int Available(int rank, int suit) const;
  int PairLive(int rank) const;
  int ConnectedLive(int rank, int suit) const;
  int EdgeLive(int rank, int suit) const;
  int GappedLive(int rank, int suit) const;

  CardSet deadwood_, melded_, discarded_;
  RankCounts discarded_of_rank_;
};

// The discards of each rank among a set of cards, each card once.
LiveCount::RankCounts RankCountsOf(CardSet cards);

}  // namespace brisknot::engine
