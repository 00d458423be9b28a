#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/generators/cards/resource_names.h"

// Which picture every card deck of the options list uses, and which free SVG
// deck draws each of those pictures.
namespace brisknot::cards_art {

// The two Debian packages we render from; their SVGs name cards differently.
enum class DeckPackage { KdeCardData, GnomeCardsData };

struct SourceDeck {
  std::string_view key;   // our short name, used in the mapping below
  DeckPackage package;
  std::string_view file;  // relative to the package's card folder
};

// One row of the deck list: its library and its style code per rank group.
struct DeckRow {
  int number;
  std::string_view container;
  std::array<std::string_view, 3> codes;  // indexed by RankGroup
};

// A style code and the SVG deck that draws it.
struct StyleSource {
  std::string_view code;
  std::string_view deckKey;
};

// One set of pictures to write: a style code's cards of one rank group into one container.
struct FaceJob {
  std::string_view code;
  RankGroup group;
  std::string_view container;
  friend bool operator==(const FaceJob&, const FaceJob&) = default;
};

const std::vector<SourceDeck>& SourceDecks();
const std::vector<DeckRow>& DeckTable();       // decks 1 to 47
const std::vector<StyleSource>& StyleSources();
std::string_view BuiltInDeckKey();              // deck 0

std::optional<SourceDeck> FindSourceDeck(std::string_view key);
std::optional<std::string_view> SourceKeyOfCode(std::string_view code);

// Every (code, rank group, container) the deck table needs, each once, in table order.
std::vector<FaceJob> PlanFaceJobs();

}  // namespace brisknot::cards_art
