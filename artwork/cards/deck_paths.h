#pragma once

#include <QString>

#include "artwork/cards/command_line.h"
#include "artwork/cards/deck_catalog.h"

namespace brisknot::cards_art {

// The .svgz file of a source deck under the package folder given as
// --kde-decks or --gnome-decks.
QString DeckPath(const Options& options, const SourceDeck& deck);

}  // namespace brisknot::cards_art
