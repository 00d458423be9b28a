/*
 * Renders card faces from each SVG deck that has face jobs and writes them as PNGs through one
 * shared ArtWriter. GenerateFaces goes through the source decks in catalog order, loads each deck
 * it needs, checks that the deck is complete, and passes it to WriteDeck. WriteDeck asks
 * FacePictures which names each card needs. The first incomplete deck or failed write ends the run
 * with false.
 */
#include "artwork/cards/face_generator.h"

#include <cstdio>
#include <vector>

#include "artwork/cards/art_plan.h"
#include "artwork/cards/art_writer.h"
#include "artwork/cards/card_sizes.h"
#include "artwork/cards/deck_catalog.h"
#include "artwork/cards/deck_paths.h"
#include "artwork/cards/svg_deck.h"

namespace brisknot::cards_art {
namespace {

// Cards that no job needs are never rendered.
bool WriteDeck(ArtWriter& writer, const SvgDeck& deck, const std::vector<FaceJob>& jobs) {
  for (int rank = 0; rank < resources::kRankCount; ++rank) {
    for (int suit = 0; suit < resources::kSuitCount; ++suit) {
      const std::vector<PlannedPicture> pictures = FacePictures(jobs, suit, rank);
      if (pictures.empty()) continue;
      // Rendered once, written under every name that needs them.
      const QImage small = deck.RenderFace(suit, rank, CardSizeOf(PictureSize::kSmall));
      const QImage wide = deck.RenderFace(suit, rank, CardSizeOf(PictureSize::kWide));
      for (const PlannedPicture& picture : pictures)
        if (!writer.WritePng(picture.container, picture.name, picture.size == PictureSize::kSmall ? small : wide))
          return false;
    }
  }
  return true;
}

}  // namespace

bool GenerateFaces(const Options& options) {
  // at() cannot throw here, because ParseOptions rejects a command line without --out.
  ArtWriter writer(options.at("out"));
  for (const SourceDeck& source : SourceDecks()) {
    const std::vector<FaceJob> jobs = FaceJobsOf(source.key);
    // Decks that draw no job are not loaded, so their files need not be present.
    if (jobs.empty()) continue;
    const QString path = DeckPath(options, source);
    const SvgDeck deck(path, source.package);
    if (!deck.IsComplete()) {
      std::fprintf(stderr, "card deck %s is missing or incomplete\n", qPrintable(path));
      return false;
    }
    if (!WriteDeck(writer, deck, jobs)) return false;
  }
  // The count covers every deck written through this one writer.
  std::printf("card faces: %d files\n", writer.FilesWritten());
  return true;
}

}  // namespace brisknot::cards_art
