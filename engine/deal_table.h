#pragma once

#include <array>
#include <cstdint>

#include "card.h"

namespace brisknot::engine {

// Seat 2 is always the person at this computer, seat 1 the opponent.
enum class Seat : std::uint8_t { Opponent = 1, Local = 2 };
constexpr Seat OtherSeat(Seat seat) { return seat == Seat::Opponent ? Seat::Local : Seat::Opponent; }
constexpr int SeatIndex(Seat seat) { return static_cast<int>(seat) - 1; }

// A card with the ordinal and point value that travel with it.
struct PlacedCard {
  CardCode code = CardCode::Empty();
  std::uint8_t rank = kNoRank;
  std::uint8_t points = kNoRank;

  static PlacedCard Of(CardCode code) { return {code, RankOrdinal(code.rank), PointValue(code.rank)}; }
};

struct HandSlot : PlacedCard {
  std::uint8_t meld = 0;  // 1 when the card belongs to a meld of the current arrangement
};

inline constexpr int kHandSlots = 11;
inline constexpr int kDeckSize = 52;

// Slots are numbered 1..11 wherever a slot number is shown or sent.
struct Hand {
  std::array<HandSlot, kHandSlots> slots{};
  int count = 0;

  HandSlot& slot(int number) { return slots[number - 1]; }
  const HandSlot& slot(int number) const { return slots[number - 1]; }
};

// Entry n of the deck is deck[n - 1].
using Deck = std::array<PlacedCard, kDeckSize>;

// The stock is the rest of the deck, read from the next-card entry on.
struct Stock {
  int next = 22;   // deck entry (1-based) of the top card
  int count = 31;  // cards left
};

struct DiscardPile {
  std::array<PlacedCard, kDeckSize> cards{};
  int count = 0;

  const PlacedCard& Top() const { return cards[count - 1]; }
};

// The cards discarded in this deal, in order. The computer opponent reads its
// first entries only, so once full the log keeps what it has and records no
// more: however long two players prolong a deal, nothing is written past it.
struct DiscardLog {
  static constexpr int kCapacity = kDeckSize;
  std::array<CardCode, kCapacity> entries{};
  int next = 1;  // 1-based index of the next free entry

  void Append(CardCode card) {
    if (next <= kCapacity) entries[next++ - 1] = card;
  }
};

// Cards a defender may lay off on the melds of the last analysed hand that had
// melds. Entry t of `extends_by_two` can be laid off only together with entry t
// of `extends`.
struct LayoffLists {
  std::array<CardCode, 6> extends{};
  std::array<CardCode, 6> extends_by_two{};
};

enum class RulesVariant : std::uint8_t { Classic = 1, Oklahoma = 2, Straight = 3 };

// Everything lying on the table during a deal.
struct DealTable {
  RulesVariant variant = RulesVariant::Classic;
  Deck deck{};
  std::array<Hand, 2> hands{};
  Stock stock;
  DiscardPile pile;
  DiscardLog log;
  CardCode knock_place = CardCode::Empty();
  LayoffLists layoffs;
  int knock_limit = 10;
  bool double_deal = false;

  Hand& hand(Seat seat) { return hands[SeatIndex(seat)]; }
  const Hand& hand(Seat seat) const { return hands[SeatIndex(seat)]; }
};

}  // namespace brisknot::engine
