#pragma once

#include <array>
#include <cstdint>

#include "card_set.h"

namespace brisknot::engine {

// One deal as a seat imagines it, every card placed: both hands, the order
// of the stock and the pile. Seat 0 is the seat that imagines it.
struct PlayoutDeal {
  std::array<CardSet, 2> hands{};
  std::array<std::int8_t, kDeckSize> stock{};  // card bits, the next card first
  int stock_next = 0;
  int stock_count = 0;
  std::array<std::int8_t, kDeckSize> pile{};  // card bits, the top last
  int pile_count = 0;
  CardSet discarded = 0;  // every card given up so far
  int knock_limit = 10;
  bool double_deal = false;

  CardSet PileTop() const { return pile_count > 0 ? CardSet{1} << pile[pile_count - 1] : 0; }
  // Moves the pile's top card or the next stock card to the seat's hand.
  void Take(int seat, bool from_pile);
  void Discard(int seat, int bit);
};

// Seat 0's deal score minus seat 1's when `knocker` knocks holding the ten
// cards `kept`: the other seat lays off on its melds, and an undercut or a
// gin scores as the table scores it.
int KnockResult(const PlayoutDeal& deal, int knocker, CardSet kept);

// The deal played to its end from `seat`'s turn, both seats playing as the
// standard computer player does, a knock at the first chance. A
// stock run down to two cards ends the deal dead. Returns seat 0's deal
// score minus seat 1's.
int PlayOutFromTake(PlayoutDeal deal, int seat);
int PlayOutFromDiscard(PlayoutDeal deal, int seat);

}  // namespace brisknot::engine
