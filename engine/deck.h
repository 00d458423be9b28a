#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "deal_table.h"

namespace brisknot::engine {

// A new random order of the 52 cards, drawn with `random`.
Deck ShuffleDeck(std::mt19937& random);
// The same, from a generator reseeded from the high-resolution clock, as every
// real deal is: decks are never reproduced from a seed.
Deck ShuffleDeck();

// Which hand gets deck entries 1 to 10. The single player and the LAN host give
// them to the opponent; the LAN client mirrors the host, and in a relayed
// tournament game the first-seat player takes them as its own.
enum class FirstTenTo { Opponent, Local };

// Lays out a new deal from `deck`: both hands, the upcard, the stock, empty log,
// knock place and layoff lists, and the knock limit and double deal of `variant`.
void DealCards(DealTable& table, const Deck& deck, RulesVariant variant, FirstTenTo first_ten);

// The knock limit of a deal under `variant` with `upcard` turned up.
int KnockLimitFor(RulesVariant variant, CardCode upcard);

// The 314-character deal string the LAN host sends before every deal.
inline constexpr std::size_t kDealStringLength = 314;
std::string EncodeDeal(const Deck& deck, RulesVariant variant);

struct DecodedDeal {
  Deck deck;
  RulesVariant variant;
};
// Reads a deal string back. Anything but 52 distinct well-formed cards with
// their matching ordinals and values and a known variant is refused.
std::optional<DecodedDeal> DecodeDeal(std::string_view text);

}  // namespace brisknot::engine
