#pragma once

// Hands written in ASCII card notation, for readable tests.

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/card.h"
#include "engine/deal_table.h"

namespace brisknot::engine::testing {

inline CardCode Card(const std::string& ascii) {
  const auto card = FromAscii(ascii);
  if (!card) throw std::invalid_argument("bad card " + ascii);
  return *card;
}

// A deck whose first entries are the cards of `first` ("AH 2H ...") and whose
// rest follows in card-number order.
inline Deck DeckStartingWith(const std::string& first) {
  Deck deck;
  std::istringstream in(first);
  std::string word;
  int size = 0;
  auto taken = [&](CardCode card) {
    for (int i = 0; i < size; ++i) {
      if (deck[i].code == card) return true;
    }
    return false;
  };
  while (in >> word) {
    if (taken(Card(word))) throw std::invalid_argument("card dealt twice: " + word);
    deck[size++] = PlacedCard::Of(Card(word));
  }
  for (int number = 1; number <= 52; ++number) {
    const CardCode card = CardFromNumber(number);
    if (!taken(card)) deck[size++] = PlacedCard::Of(card);
  }
  return deck;
}

// "AH 2H 3H" -> a hand holding those cards in slots 1.., not analysed.
inline Hand HandOf(const std::string& cards) {
  Hand hand;
  std::istringstream in(cards);
  std::string word;
  for (int slot = 1; in >> word; ++slot) {
    static_cast<PlacedCard&>(hand.slot(slot)) = PlacedCard::Of(Card(word));
    ++hand.count;
  }
  return hand;
}

// The eleven slots as "AH* 2H ##": "*" marks a meld card.
inline std::string SlotsOf(const Hand& hand) {
  std::string text;
  for (const HandSlot& slot : hand.slots) {
    if (!text.empty()) text += ' ';
    text += ToAscii(slot.code);
    if (slot.meld) text += '*';
  }
  return text;
}

template <std::size_t N>
std::string CardsOf(const std::array<CardCode, N>& cards) {
  std::string text;
  for (CardCode card : cards) {
    if (!text.empty()) text += ' ';
    text += ToAscii(card);
  }
  return text;
}

}  // namespace brisknot::engine::testing
