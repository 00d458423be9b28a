#include "resources/generators/cards/face_generator.h"

#include <cstdio>
#include <vector>

#include "resources/generators/cards/art_writer.h"
#include "resources/generators/cards/card_sizes.h"
#include "resources/generators/cards/deck_catalog.h"
#include "resources/generators/cards/deck_paths.h"
#include "resources/generators/cards/svg_deck.h"

namespace brisknot::cards_art {
namespace {

// Where one card of a source deck goes: style code and container (the
// built-in deck has no code).
struct Destination {
  std::string_view code;
  RankGroup group;
  std::string_view container;
};

std::vector<Destination> DestinationsOf(std::string_view deckKey) {
  std::vector<Destination> destinations;
  if (deckKey == BuiltInDeckKey()) {
    for (RankGroup group : {RankGroup::Pips, RankGroup::Courts, RankGroup::Ace})
      destinations.push_back({"", group, kBuiltIn});
  }
  for (const FaceJob& job : PlanFaceJobs())
    if (SourceKeyOfCode(job.code) == deckKey) destinations.push_back({job.code, job.group, job.container});
  return destinations;
}

bool WriteDeck(ArtWriter& writer, const SvgDeck& deck, const std::vector<Destination>& destinations) {
  for (int rank = 0; rank < 13; ++rank) {
    const RankGroup group = GroupOfRank(rank);
    for (int suit = 0; suit < 4; ++suit) {
      QImage small, big;  // rendered once, written under every name that needs them
      for (const Destination& to : destinations) {
        if (to.group != group) continue;
        if (small.isNull()) {
          small = deck.RenderFace(suit, rank, kSmallCard);
          big = deck.RenderFace(suit, rank, kBigCard);
        }
        if (!writer.WritePng(to.container, FaceName(suit, rank, to.code, kSmall), small) ||
            !writer.WritePng(to.container, FaceName(suit, rank, to.code, kWide), big))
          return false;
      }
    }
  }
  return true;
}

}  // namespace

bool GenerateFaces(const Options& options) {
  ArtWriter writer(options.at("out"));
  for (const SourceDeck& source : SourceDecks()) {
    const std::vector<Destination> destinations = DestinationsOf(source.key);
    if (destinations.empty()) continue;
    const QString path = DeckPath(options, source);
    const SvgDeck deck(path, source.package);
    if (!deck.IsComplete()) {
      std::fprintf(stderr, "card deck %s is missing or incomplete\n", qPrintable(path));
      return false;
    }
    if (!WriteDeck(writer, deck, destinations)) return false;
  }
  std::printf("card faces: %d files\n", writer.FilesWritten());
  return true;
}

}  // namespace brisknot::cards_art
