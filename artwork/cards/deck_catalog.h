#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/names/card_names.h"

// Which free SVG deck draws each style code of the deck table, and which
// pictures the faces generator writes for it.
namespace brisknot::cards_art {

using resources::RankGroup;

// Where the generators put the built-in set's pictures; the libraries' folders
// are their file stems.
inline constexpr std::string_view kBuiltIn = "builtin";

// The two Debian packages we render from; their SVGs name cards differently.
enum class DeckPackage { KdeCardData, GnomeCardsData };

struct SourceDeck {
  std::string_view key;   // our short name, used in the mapping below
  DeckPackage package;
  std::string_view file;  // relative to the package's card folder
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
const std::vector<StyleSource>& StyleSources();
std::string_view BuiltInDeckKey();              // deck 0

std::optional<SourceDeck> FindSourceDeck(std::string_view key);
std::optional<std::string_view> SourceKeyOfCode(std::string_view code);

// Every (code, rank group, container) the deck table needs, each once, in table order.
std::vector<FaceJob> PlanFaceJobs();
// The jobs one SVG deck draws, the built-in deck's included.
std::vector<FaceJob> FaceJobsOf(std::string_view deckKey);

}  // namespace brisknot::cards_art
