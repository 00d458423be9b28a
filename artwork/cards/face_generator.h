#pragma once

#include "artwork/cards/command_line.h"

namespace brisknot::cards_art {

// Card faces of the built-in deck and of decks 1 to 47, rendered from the SVG
// decks under the folders given as --kde-decks and --gnome-decks.
bool GenerateFaces(const Options& options);

}  // namespace brisknot::cards_art
