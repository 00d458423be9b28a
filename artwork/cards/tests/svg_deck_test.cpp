#include "artwork/cards/svg_deck.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brisknot::cards_art {
namespace {

// A minimal deck in one package's naming: every card a coloured rectangle.
QString WriteDeck(const QTemporaryDir& dir, DeckPackage package, const QString& skipId) {
  const char* suits[] = {"heart", "diamond", "club", "spade"};
  const char* ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
  QString svg = "<svg xmlns='http://www.w3.org/2000/svg' width='2000' height='100'>";
  int x = 0;
  QStringList ids{"back"};
  for (const char* suit : suits)
    for (const char* rank : ranks)
      ids << (package == DeckPackage::KdeCardData ? QString("%1_%2").arg(rank, suit) : QString("%1_%2").arg(suit, rank));
  for (const QString& id : ids) {
    if (id == skipId) continue;
    const QString fill = id == "heart_queen" || id == "queen_heart" ? "#ff0000" : "#0000ff";
    svg += QString("<rect id='%1' x='%2' y='0' width='30' height='40' fill='%3'/>").arg(id).arg(x).arg(fill);
    x += 35;
  }
  svg += "</svg>";
  const QString path = dir.filePath("deck.svg");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(svg.toUtf8());
  return path;
}

TEST(SvgDeckTest, FindsEachPackagesCardNames) {
  QTemporaryDir dir;
  for (DeckPackage package : {DeckPackage::KdeCardData, DeckPackage::GnomeCardsData}) {
    const SvgDeck deck(WriteDeck(dir, package, ""), package);
    ASSERT_TRUE(deck.IsComplete());
    // Queen of hearts (suit 0, rank index 10) is the red card.
    const QImage queen = deck.RenderFace(0, 10, QSize(69, 94));
    EXPECT_EQ(queen.size(), QSize(69, 94));
    EXPECT_EQ(queen.pixelColor(34, 47), QColor(255, 0, 0));
    EXPECT_EQ(deck.RenderFace(0, 9, QSize(69, 94)).pixelColor(34, 47), QColor(0, 0, 255));
    // Rounded corners are transparent.
    EXPECT_EQ(queen.pixelColor(0, 0).alpha(), 0);
  }
}

TEST(SvgDeckTest, AMissingCardOrFileMakesTheDeckIncomplete) {
  // Opening a missing deck on purpose: its warning is expected.
  QLoggingCategory::setFilterRules("qt.svg.warning=false");
  QTemporaryDir dir;
  EXPECT_FALSE(SvgDeck(WriteDeck(dir, DeckPackage::GnomeCardsData, "spade_1"), DeckPackage::GnomeCardsData).IsComplete());
  EXPECT_FALSE(SvgDeck(WriteDeck(dir, DeckPackage::KdeCardData, "back"), DeckPackage::KdeCardData).IsComplete());
  // The right names in the other package's scheme are not found either.
  EXPECT_FALSE(SvgDeck(WriteDeck(dir, DeckPackage::KdeCardData, ""), DeckPackage::GnomeCardsData).IsComplete());
  EXPECT_FALSE(SvgDeck(dir.filePath("missing.svgz"), DeckPackage::KdeCardData).IsComplete());
}

}  // namespace
}  // namespace brisknot::cards_art
