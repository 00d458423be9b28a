/*
 * Builds the path of a source deck's .svgz file from the --kde-decks or --gnome-decks option.
 */
#include "artwork/cards/deck_paths.h"

#include <string>

namespace brisknot::cards_art {

QString DeckPath(const Options& options, const SourceDeck& deck) {
  const char* root = deck.package == DeckPackage::KdeCardData ? "kde-decks" : "gnome-decks";
  const auto found = options.find(root);
  // A missing option leaves the folder empty, so the path becomes "/" followed by the file name.
  const std::string folder = found == options.end() ? std::string() : found->second;
  return QString::fromStdString(folder + "/" + std::string(deck.file));
}

}  // namespace brisknot::cards_art
