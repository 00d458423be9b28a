/*
 * Writes every card back in the planned sizes. For each set, the catalog gives the designs in
 * order, and each design is drawn either from an SVG deck's own back or by the back painter. The
 * written files follow the names and containers in the art plan. Decks are loaded through a cache
 * so that one deck giving several backs is read only once. The first missing deck or failed write
 * stops the run and returns false; files already written stay on disk.
 */
#include "artwork/cards/back_generator.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "artwork/cards/art_plan.h"
#include "artwork/cards/art_writer.h"
#include "artwork/cards/back_catalog.h"
#include "artwork/cards/back_painter.h"
#include "artwork/cards/card_sizes.h"
#include "artwork/cards/deck_paths.h"
#include "resources/names/back_names.h"
#include "artwork/cards/svg_deck.h"

namespace brisknot::cards_art {
namespace {

// Each SVG deck is loaded once, however many backs it gives.
class DeckCache {
 public:
  explicit DeckCache(const Options& options) : options_(options) {}

  const SvgDeck* Get(std::string_view key) {
    // operator[] creates an empty slot the first time a key is seen.
    auto& slot = decks_[std::string(key)];
    if (!slot) {
      const auto source = FindSourceDeck(key);
      // An unknown key leaves the slot empty, so a later call looks the deck up again.
      if (!source) return nullptr;
      slot = std::make_unique<SvgDeck>(DeckPath(options_, *source), source->package);
      // An incomplete deck stays in its slot. Later calls then return null at the final check
      // without printing the message again.
      if (!slot->IsComplete()) {
        std::fprintf(stderr, "card deck %s is missing or incomplete\n", std::string(key).c_str());
        return nullptr;
      }
    }
    return slot->IsComplete() ? slot.get() : nullptr;
  }

 private:
  const Options& options_;
  std::map<std::string, std::unique_ptr<SvgDeck>> decks_;
};

}  // namespace

bool GenerateBacks(const Options& options) {
  ArtWriter writer(options.at("out"));
  DeckCache decks(options);
  for (int set = 0; set <= resources::kLastBackSet; ++set) {
    const std::vector<BackDesign> designs = BackSetDesigns(set);
    for (int picture = 0; picture < static_cast<int>(designs.size()); ++picture) {
      const BackDesign& design = designs[picture];
      const SvgDeck* deck = design.deckKey.empty() ? nullptr : decks.Get(design.deckKey);
      if (!design.deckKey.empty() && !deck) return false;
      // The same lambda draws each size of this back, either from the deck's back or from our own
      // painter.
      const auto draw = [&](QSize size) { return deck ? deck->RenderBack(size) : PaintBack(design.look, size); };
      // Backs are numbered from 1, so picture index 0 is back 1.
      for (const PlannedPicture& planned : BackPictures(set, picture + 1))
        if (!writer.WritePng(planned.container, planned.name, draw(CardSizeOf(planned.size)))) return false;
    }
  }
  std::printf("card backs: %d files\n", writer.FilesWritten());
  return true;
}

}  // namespace brisknot::cards_art
