#pragma once

#include <array>

#include "card_set.h"
#include "deal_table.h"

namespace brisknot::engine {

// A move of the deal as both seats saw it.
struct SeenMove {
  enum class Kind : std::uint8_t { TookPile, DrewStock, Discarded };
  Seat seat = Seat::Local;
  Kind kind = Kind::DrewStock;
  CardCode card = CardCode::Empty();  // the card taken or given up; for a draw, the pile card left lying
  CardCode drawn = CardCode::Empty();  // for a draw, the card drawn: only the drawing seat sees it
};

// What both seats have seen happen in the current deal: the upcard and every
// take and discard, and what each seat is known to hold or to have passed
// over. The computer's levels and outside players decide on it.
struct DealRecord {
  // A deal seldom passes sixty moves; once full the list keeps its start, as
  // the discard log does, while the sets below stay exact.
  static constexpr int kCapacity = 160;

  CardCode upcard = CardCode::Empty();
  std::array<SeenMove, kCapacity> moves{};
  int count = 0;
  std::array<CardSet, 2> known_held{};  // by SeatIndex: taken from the pile and not given up since
  std::array<CardSet, 2> passed{};      // pile cards the seat drew from the stock over
  std::array<CardSet, 2> discarded{};

  void Open(CardCode turned_up) { *this = DealRecord{.upcard = turned_up}; }
  void TookPile(Seat seat, CardCode card) {
    known_held[SeatIndex(seat)] |= BitOf(card);
    Add({seat, SeenMove::Kind::TookPile, card});
  }
  void DrewStock(Seat seat, CardCode pile_top, CardCode drawn) {
    passed[SeatIndex(seat)] |= BitOf(pile_top);
    Add({seat, SeenMove::Kind::DrewStock, pile_top, drawn});
  }
  // What `seat` sees of it: the other seat's draws stay face down.
  DealRecord SeenBy(Seat seat) const {
    DealRecord seen = *this;
    for (int i = 0; i < seen.count; ++i) {
      if (seen.moves[i].seat != seat) seen.moves[i].drawn = CardCode::Empty();
    }
    return seen;
  }
  void Discarded(Seat seat, CardCode card) {
    known_held[SeatIndex(seat)] &= ~BitOf(card);
    discarded[SeatIndex(seat)] |= BitOf(card);
    Add({seat, SeenMove::Kind::Discarded, card});
  }

 private:
  void Add(SeenMove move) {
    if (count < kCapacity) moves[count++] = move;
  }
};

}  // namespace brisknot::engine
