#pragma once

#include "artwork/cards/command_line.h"

namespace brisknot::cards_art {

// Every card back: set 0 small and wide built in, its narrow backs and sets 1
// to 12 in QelCards06B. Deck backs come from --kde-decks and --gnome-decks.
bool GenerateBacks(const Options& options);

}  // namespace brisknot::cards_art
