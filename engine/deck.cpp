/*
 * Makes and moves decks. It shuffles by redrawing repeats, lays a deal out from a deck (two
 * ten-card hands, the upcard, the stock behind it and the variant's knock limit), and writes and
 * reads the fixed-width deal string that carries a deck and its variant between tables. EncodeDeal
 * and DecodeDeal use the same field offsets. The decoder works out each card's ordinal and value
 * again and checks them against the digits that were sent.
 */
#include "deck.h"

#include <algorithm>
#include <bitset>
#include <chrono>

namespace brisknot::engine {
namespace {

// Slots 1 to 10 get deck entries first_entry to first_entry + 9; slot 11 stays empty until the
// first take.
void FillHand(Hand& hand, const Deck& deck, int first_entry) {
  hand = Hand{};
  for (int i = 0; i < 10; ++i) static_cast<PlacedCard&>(hand.slots[i]) = deck[first_entry - 1 + i];
  hand.count = 10;
}

// Writes two digits with a leading zero, so 7 becomes "07"; only values 0..99 fit.
void AppendTwoDigits(std::string& text, int value) {
  text += static_cast<char>('0' + value / 10);
  text += static_cast<char>('0' + value % 10);
}

// Needs at least two characters. Anything other than two decimal digits gives nullopt, which the
// decoder then treats as a mismatch.
std::optional<int> ReadTwoDigits(std::string_view text) {
  if (text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return std::nullopt;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

Deck ShuffleDeck(std::mt19937& random) {
  // Draw every position uniformly and draw again on a repeat: a uniform
  // permutation, as the deal has always been made.
  std::uniform_int_distribution<int> draw(0, kDeckSize - 1);
  // Indexed by card number 1..52, so entry 0 is never set.
  std::bitset<kDeckSize + 1> drawn;
  Deck deck;
  for (PlacedCard& entry : deck) {
    int number;
    do {
      // Repeats grow more frequent as fewer numbers stay free: for the last card only one of 52
      // draws is accepted.
      number = draw(random) + 1;
    } while (drawn[number]);
    drawn[number] = true;
    entry = PlacedCard::Of(CardFromNumber(number));
  }
  return deck;
}

Deck ShuffleDeck() {
  std::mt19937 random(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return ShuffleDeck(random);
}

// Oklahoma uses the upcard's point value. Straight uses 0, so only gin ends the deal. Classic, and
// any other value, gives 10.
int KnockLimitFor(RulesVariant variant, CardCode upcard) {
  switch (variant) {
    case RulesVariant::Oklahoma:
      return PointValue(upcard.rank);
    case RulesVariant::Straight:
      return 0;
    case RulesVariant::Classic:
      break;
  }
  return 10;
}

void DealCards(DealTable& table, const Deck& deck, RulesVariant variant, FirstTenTo first_ten) {
  table.variant = variant;
  table.deck = deck;
  const bool local_first = first_ten == FirstTenTo::Local;
  FillHand(table.hand(local_first ? Seat::Local : Seat::Opponent), deck, 1);
  FillHand(table.hand(local_first ? Seat::Opponent : Seat::Local), deck, 11);
  table.pile = DiscardPile{};
  // Entry 21 turns up as the pile's first card. The default Stock then starts at entry 22 and
  // holds the 31 cards after it (52 - 21).
  table.pile.cards[0] = deck[20];
  table.pile.count = 1;
  table.stock = Stock{};
  table.log = DiscardLog{};
  table.knock_place = CardCode::Empty();
  table.layoffs = LayoffLists{};
  const CardCode upcard = deck[20].code;
  table.knock_limit = KnockLimitFor(variant, upcard);
  // Only an Oklahoma deal with a spade upcard is doubled.
  table.double_deal = variant == RulesVariant::Oklahoma && upcard.suit == chars::kSpades;
}

std::string EncodeDeal(const Deck& deck, RulesVariant variant) {
  std::string text = "b";
  text.reserve(kDealStringLength);
  // The string is "b", then 52 two-character card codes at offsets 1..104, 52 two-digit ordinals
  // from offset 105, 52 two-digit values from offset 209, and the variant digit at 313: 1 + 3 ×
  // 104 + 1 = 314 characters.
  for (const PlacedCard& card : deck) text += card.code.Bytes();
  for (const PlacedCard& card : deck) AppendTwoDigits(text, card.rank);
  for (const PlacedCard& card : deck) AppendTwoDigits(text, card.points);
  text += static_cast<char>('0' + static_cast<int>(variant));
  return text;
}

std::optional<DecodedDeal> DecodeDeal(std::string_view text) {
  if (text.size() != kDealStringLength || text[0] != 'b') return std::nullopt;
  const char variant = text.back();
  if (variant < '1' || variant > '3') return std::nullopt;
  DecodedDeal deal{{}, static_cast<RulesVariant>(variant - '0')};
  std::bitset<64> seen;
  for (int i = 0; i < kDeckSize; ++i) {
    const CardCode code{text[1 + 2 * i], text[2 + 2 * i]};
    const int suit = SuitIndex(code.suit);
    const PlacedCard card = PlacedCard::Of(code);
    const auto rank = ReadTwoDigits(text.substr(105 + 2 * i, 2));
    const auto points = ReadTwoDigits(text.substr(209 + 2 * i, 2));
    // An unreadable digit pair is nullopt, and nullopt never equals a number, so it refuses the
    // string just as a wrong number does.
    if (card.rank == kNoRank || suit < 0 || rank != card.rank || points != card.points) return std::nullopt;
    // The id from ordinal and suit index is one per card, so a second copy of any card refuses the
    // whole string.
    const int id = (card.rank - 1) * 4 + suit;
    if (seen[id]) return std::nullopt;
    seen[id] = true;
    deal.deck[i] = card;
  }
  return deal;
}

}  // namespace brisknot::engine
