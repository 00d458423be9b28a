// Every add-on library the build made holds the names the game asks of it.

#include <gtest/gtest.h>

#include "settings/words/language.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/library_search.h"
#include "resources/runtime/table_background.h"
#include "resources/runtime/tests/content_expectations.h"

namespace brisknot::resources {
namespace {

using testing::Expected;
using testing::ExpectResources;
using testing::Pictures;

// Searches only the build's output folder, so a copy elsewhere cannot satisfy the test; callers
// return early on nullopt because the failure is already recorded.
std::optional<ResourceContainer> Built(AddOnLibrary library) {
  std::optional<ResourceContainer> container = OpenLibrary(library, {LIBRARY_DIR});
  if (!container) ADD_FAILURE() << LibraryFileName(library) << " was not built or is damaged";
  return container;
}

// Both picture sizes of every face of the decks kept in the library.
void ExpectDecks(AddOnLibrary library) {
  const std::optional<ResourceContainer> container = Built(library);
  if (!container) return;
  // Keeps only the decks whose DeckOf entry names this library, so the split of decks among the
  // card libraries comes from DeckOf, not from the test names.
  for (int deck = 1; deck <= kLastDeck; ++deck) {
    if (DeckOf(deck).library != library) continue;
    SCOPED_TRACE("deck " + std::to_string(deck));
    // Only the small set has a size the game draws 1:1; the big set's size is left unchecked.
    ExpectResources(*container, Pictures(FaceNames(deck, PictureSet::kSmall), kSmallCardPictureSize));
    ExpectResources(*container, Pictures(FaceNames(deck, PictureSet::kBig)));
  }
}

TEST(AddOnLibraries, TheFirstCardLibraryHoldsDecksOneToThirtyOne) { ExpectDecks(AddOnLibrary::kCards06A); }
TEST(AddOnLibraries, TheSecondCardLibraryHoldsDecksThirtyTwoToThirtyNine) { ExpectDecks(AddOnLibrary::kCards06B); }
TEST(AddOnLibraries, TheThirdCardLibraryHoldsDecksFortyToFortySeven) { ExpectDecks(AddOnLibrary::kCards06C); }

TEST(AddOnLibraries, TheSecondCardLibraryHoldsEveryBackSetInEveryShape) {
  const std::optional<ResourceContainer> container = Built(AddOnLibrary::kCards06B);
  if (!container) return;
  // Back sets start at 1 here; each set must have small wide, big wide and big narrow pictures.
  for (int backSet = 1; backSet <= kLastBackSet; ++backSet) {
    SCOPED_TRACE("back set " + std::to_string(backSet));
    ExpectResources(*container, Pictures(BackNames(backSet, PictureSet::kSmall, CardShape::kWide),
                                         kSmallCardPictureSize));
    ExpectResources(*container, Pictures(BackNames(backSet, PictureSet::kBig, CardShape::kWide)));
    ExpectResources(*container, Pictures(BackNames(backSet, PictureSet::kBig, CardShape::kNarrow)));
  }
  // Outside the loop, the built-in set's big narrow backs are also expected in this library.
  ExpectResources(*container, Pictures(BackNames(kBuiltInBackSet, PictureSet::kBig, CardShape::kNarrow)));
}

TEST(AddOnLibraries, TheBackgroundLibraryHoldsEveryStyleInEveryColourButTheBuiltInOne) {
  const std::optional<ResourceContainer> container = Built(AddOnLibrary::kBackG03);
  if (!container) return;
  for (int style = 1; style <= kLastBackgroundStyle; ++style)
    for (int colour = 0; colour <= kLastBackgroundColour; ++colour) {
      // Skips the combination the program keeps in its own resources.
      if (IsBuiltInBackground(style, colour)) continue;
      // The small picture must be exactly 760 x 500, the size drawn 1:1 in the size-one window;
      // the large picture is stretched, so its size is free.
      ExpectResources(*container, Pictures({BackgroundPictureName(style, colour, true)}, QSize(760, 500)));
      ExpectResources(*container, Pictures({BackgroundPictureName(style, colour, false)}));
    }
}

TEST(AddOnLibraries, TheGraphicsLibraryHoldsTheCardsDesignBackgroundAndTheClickEffect) {
  const std::optional<ResourceContainer> container = Built(AddOnLibrary::kCGraph1);
  if (!container) return;
  ExpectResources(*container, Pictures({"BGLilu"}));
  // The click effect is stored as one strip picture, so it is checked as a picture of that width
  // rather than as an animation.
  ExpectResources(*container, Pictures({"GTouch"}, QSize(3000, 100)));  // 30 frames of 100 x 100
}

TEST(AddOnLibraries, TheVoiceLibrarySpeaksEveryCardInEveryLanguage) {
  const std::optional<ResourceContainer> container = Built(AddOnLibrary::kCVoice3);
  if (!container) return;
  std::vector<Expected> expected;
  // One expectation per language per card, kCardCount times the number of languages, checked in
  // one call so every missing clip is reported.
  for (const words::LanguageInfo& language : words::AllLanguages())
    for (int index = 0; index < kCardCount; ++index)
      expected.push_back({VoiceClipName(SuitOfIndex(index), RankOfIndex(index), language.voiceSuffix), ResourceKind::kSound});
  ExpectResources(*container, expected);
}

}  // namespace
}  // namespace brisknot::resources
