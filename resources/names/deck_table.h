#pragma once

#include <array>
#include <string>
#include <string_view>

#include "resources/names/card_names.h"
#include "resources/names/library_names.h"

namespace brisknot::resources {

inline constexpr int kBuiltInDeck = 0;
inline constexpr int kLastDeck = 47;

// Where a deck's faces live and the style code of each rank group. Several
// decks share the pictures of their lower ranks (and some their aces) with
// another deck, so the code depends on the rank group.
struct DeckEntry {
  AddOnLibrary library;
  std::array<std::string_view, 3> codes;  // by RankGroup

  std::string_view CodeOf(RankGroup group) const { return codes[static_cast<int>(group)]; }
};

bool IsValidDeck(int deck);

// The entry of an add-on deck (1 to 47); the built-in deck 0 has none.
const DeckEntry& DeckOf(int deck);

// A face of deck 0 to 47: "Ch02" for the built-in deck, "Ch2JHeaB" for the
// jack of hearts of deck 20 in the large set.
std::string DeckFaceName(int deck, int suit, int rank, PictureSize size);

}  // namespace brisknot::resources
