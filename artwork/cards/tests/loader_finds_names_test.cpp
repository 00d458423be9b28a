/*
 * Builds the set of container/name paths the runtime loader asks for and the set the generators
 * plan to write, then checks that each set contains the other. The loader side covers every deck
 * from the built-in one on, every back set in both card shapes, and every background style and
 * colour in both window sizes, over all picture sets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "artwork/cards/art_plan.h"
#include "resources/runtime/card_pictures.h"
#include "resources/runtime/table_background.h"

// The generators and the loader share one naming scheme; this holds what the
// generators write against what every load of a deck, a back set or a
// background asks for, in every picture set and card shape.
namespace brisknot::cards_art {
namespace {

using resources::AddOnLibrary;
using resources::CardShape;
using resources::PictureSet;

constexpr PictureSet kPictureSets[] = {PictureSet::kSmall, PictureSet::kScaled, PictureSet::kBig};
constexpr CardShape kShapes[] = {CardShape::kWide, CardShape::kNarrow};

// No library means the built-in set, filed under kBuiltIn, matching how planned pictures name that
// container.
std::string Place(std::optional<AddOnLibrary> library, const QString& name) {
  const std::string container(library ? resources::LibraryStem(*library) : kBuiltIn);
  return container + "/" + name.toStdString();
}

void AskAll(std::set<std::string>& asked, std::optional<AddOnLibrary> library, const QStringList& names) {
  for (const QString& name : names) asked.insert(Place(library, name));
}

// Requests repeated across picture sets collapse in the set, so each place is checked once.
std::set<std::string> LoaderAsks() {
  std::set<std::string> asked;
  for (PictureSet set : kPictureSets) {
    for (int deck = resources::kBuiltInDeck; deck <= resources::kLastDeck; ++deck)
      AskAll(asked, resources::DeckLibrary(deck), resources::FaceNames(deck, set));
    for (CardShape shape : kShapes)
      for (int backSet = resources::kBuiltInBackSet; backSet <= resources::kLastBackSet; ++backSet)
        AskAll(asked, resources::BacksLibrary(backSet, set, shape), resources::BackNames(backSet, set, shape));
  }
  // Each window size asks for its own background picture name, so both are collected.
  for (bool windowSizeOne : {true, false})
    for (int style = 1; style <= resources::kLastBackgroundStyle; ++style)
      for (int colour = 0; colour <= resources::kLastBackgroundColour; ++colour)
        asked.insert(Place(resources::BackgroundLibrary(style, colour),
                           resources::BackgroundPictureName(style, colour, windowSizeOne)));
  return asked;
}

// Also fails when the plan writes one place twice, because the second insert returns false.
std::set<std::string> GeneratorsWrite() {
  std::set<std::string> written;
  for (const PlannedPicture& picture : AllPlannedPictures())
    EXPECT_TRUE(written.insert(picture.container + "/" + picture.name).second) << "written twice: " << picture.name;
  return written;
}

TEST(LoaderFindsNames, EveryPictureALoadAsksForIsWritten) {
  const std::set<std::string> written = GeneratorsWrite();
  for (const std::string& place : LoaderAsks()) EXPECT_TRUE(written.count(place)) << "never written: " << place;
}

// The converse of the test above; together they require the two sets to be equal.
TEST(LoaderFindsNames, EveryWrittenPictureIsAskedForByALoad) {
  const std::set<std::string> asked = LoaderAsks();
  for (const std::string& place : GeneratorsWrite()) EXPECT_TRUE(asked.count(place)) << "never loaded: " << place;
}

}  // namespace
}  // namespace brisknot::cards_art
