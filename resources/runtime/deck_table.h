#pragma once

#include <string_view>

#include "resources/runtime/library_names.h"

namespace brisknot::resources {

inline constexpr int kBuiltInDeck = 0;
inline constexpr int kLastDeck = 47;

// Where a deck's faces live and the style code of each rank group. Several
// decks share the pictures of their lower ranks (and some their aces) with
// another deck, so the code depends on the rank group.
struct DeckEntry {
  AddOnLibrary library;
  std::string_view numbers;  // 2 to 10
  std::string_view courts;   // jack, queen, king
  std::string_view aces;
};

bool IsValidDeck(int deck);

// The entry of an add-on deck (1 to 47); the built-in deck 0 has none.
const DeckEntry& DeckOf(int deck);

}  // namespace brisknot::resources
