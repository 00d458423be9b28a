#include "resources/generators/cards/back_generator.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "resources/generators/cards/art_writer.h"
#include "resources/generators/cards/back_catalog.h"
#include "resources/generators/cards/back_painter.h"
#include "resources/generators/cards/card_sizes.h"
#include "resources/generators/cards/deck_paths.h"
#include "resources/generators/cards/resource_names.h"
#include "resources/generators/cards/svg_deck.h"

namespace brisknot::cards_art {
namespace {

// Each SVG deck is loaded once, however many backs it gives.
class DeckCache {
 public:
  explicit DeckCache(const Options& options) : options_(options) {}

  const SvgDeck* Get(std::string_view key) {
    auto& slot = decks_[std::string(key)];
    if (!slot) {
      const auto source = FindSourceDeck(key);
      if (!source) return nullptr;
      slot = std::make_unique<SvgDeck>(DeckPath(options_, *source), source->package);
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
  for (int set = 0; set < static_cast<int>(kBackSetCodes.size()); ++set) {
    const std::vector<BackDesign> designs = BackSetDesigns(set);
    for (int picture = 0; picture < static_cast<int>(designs.size()); ++picture) {
      const BackDesign& design = designs[picture];
      const SvgDeck* deck = design.deckKey.empty() ? nullptr : decks.Get(design.deckKey);
      if (!design.deckKey.empty() && !deck) return false;
      const auto draw = [&](QSize size) { return deck ? deck->RenderBack(size) : PaintBack(design.look, size); };
      // Set 0's small and wide backs are built in; everything else is in the second card library.
      const std::string_view container = set == 0 ? kBuiltIn : kCardsB;
      if (!writer.WritePng(container, BackName(set, picture, kSmall), draw(kSmallCard)) ||
          !writer.WritePng(container, BackName(set, picture, kWide), draw(kBigCard)) ||
          !writer.WritePng(kCardsB, BackName(set, picture, kNarrow), draw(kNarrowCard)))
        return false;
    }
  }
  std::printf("card backs: %d files\n", writer.FilesWritten());
  return true;
}

}  // namespace brisknot::cards_art
