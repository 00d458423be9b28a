#pragma once

#include <string_view>
#include <vector>

#include "artwork/cards/back_look.h"

// What each back of each back set shows: the back of one of the SVG decks, or
// one of our own designs.
namespace brisknot::cards_art {

struct BackDesign {
  std::string_view deckKey;  // an SVG deck whose own back is used; empty for our own design
  BackLook look;             // our own design when deckKey is empty
};

// The designs of back set 0 to 12, one per picture (BackCount(set) of them).
std::vector<BackDesign> BackSetDesigns(int backSet);

}  // namespace brisknot::cards_art
