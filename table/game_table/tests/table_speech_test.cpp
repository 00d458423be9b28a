#include <gtest/gtest.h>

#include <QAccessible>

#include <string>
#include <utility>
#include <vector>

#include "settings/words/words.h"
#include "table/game_table/tests/table_fixture.h"
#include "ui/accessibility/announcement.h"

namespace brisknot::table {
namespace {

using engine::Phase;
using engine::Seat;
using testing::TableFixture;

struct Tongue {
  words::Language language;
  std::vector<QString> ranks;  // ace to king
  std::vector<QString> suits;  // hearts, diamonds, clubs, spades
  QString card;                // %1 rank, %2 suit
  QString in_meld;
  QString deadwood;
  QString stock;  // %1 cards
  QString pile;   // %1 its top card
  QString knock_place;
  QString to_begin;
  QString your_turn;
};

const Tongue kEnglish{words::Language::English,
                      {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen",
                       "King"},
                      {"hearts", "diamonds", "clubs", "spades"},
                      "%1 of %2",
                      ", in a meld",
                      ", deadwood",
                      "Stock, %1 cards",
                      "Discard pile: %1",
                      "Knock place",
                      "To Begin",
                      "Your turn"};
const Tongue kGerman{words::Language::German,
                     {"Ass", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame",
                      "König"},
                     {"Herz", "Karo", "Kreuz", "Pik"},
                     "%2 %1",
                     ", in einer Kombination",
                     ", Restkarte",
                     "Talon, %1 Karten",
                     "Ablagestapel: %1",
                     "Klopfplatz",
                     "Beginnen",
                     "Sie sind am Zug"};

// The table's parts as a screen reader lists them.
std::vector<QAccessibleInterface*> Parts(TableScreen& screen) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&screen);
  std::vector<QAccessibleInterface*> parts;
  for (int i = 0; i < table->childCount(); ++i) parts.push_back(table->child(i));
  return parts;
}

std::vector<QString> Named(const std::vector<QAccessibleInterface*>& parts, QAccessible::Role role) {
  std::vector<QString> names;
  for (QAccessibleInterface* part : parts) {
    if (part->role() == role) names.push_back(part->text(QAccessible::Name));
  }
  return names;
}

bool Has(const std::vector<QString>& names, const QString& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class TableSpeech : public ::testing::TestWithParam<Tongue> {
 protected:
  void SetUp() override { words::SetCurrentLanguage(GetParam().language); }
  void TearDown() override {
    accessibility::ListenToTold({});
    words::SetCurrentLanguage(words::Language::English);
  }

  // The names cards must read, spelt out from the test's own words.
  QString Expected(engine::CardCode code) const {
    const Tongue& tongue = GetParam();
    return tongue.card.arg(tongue.ranks[engine::RankOrdinal(code.rank) - 1], tongue.suits[engine::SuitIndex(code.suit)]);
  }
  QString Expected(const engine::HandSlot& slot) const {
    return Expected(slot.code) + (slot.meld ? GetParam().in_meld : GetParam().deadwood);
  }
};

TEST_P(TableSpeech, OwnCardsPilesAndActionButtonReadInTheLanguage) {
  TableFixture t(1);
  t.screen.show();
  t.game.StartDeal(false);
  const std::vector<QAccessibleInterface*> parts = Parts(t.screen);
  const engine::Hand& hand = t.game.state().hand(Seat::Local);
  std::vector<QString> expected_cards;
  for (int slot = 1; slot <= hand.count; ++slot) expected_cards.push_back(Expected(hand.slot(slot)));
  EXPECT_EQ(Named(parts, QAccessible::ListItem), expected_cards) << "every own card, in slot order, and no other";

  const std::vector<QString> buttons = Named(parts, QAccessible::Button);
  EXPECT_TRUE(Has(buttons, GetParam().stock.arg(t.game.state().table.stock.count)));
  EXPECT_TRUE(Has(buttons, GetParam().to_begin));
  EXPECT_TRUE(Has(buttons, GetParam().knock_place));
  ASSERT_EQ(t.game.state().table.pile.count, 1) << "the upcard";
  EXPECT_TRUE(Has(buttons, GetParam().pile.arg(Expected(t.game.state().table.pile.Top().code))));
  for (QAccessibleInterface* part : parts) {
    if (part->role() != QAccessible::ListItem) continue;
    EXPECT_TRUE(QRect(t.screen.mapToGlobal(t.screen.Layout().hands[1].topLeft()), t.screen.Layout().hands[1].size())
                    .contains(part->rect()))
        << "a card lies in the own hand";
  }
}

TEST_P(TableSpeech, ChangesOfTurnAndTheDealsResultAreTold) {
  TableFixture t(1);
  t.screen.show();
  std::vector<std::pair<QAccessible::Event, QString>> told;
  accessibility::ListenToTold([&told](const QAccessibleEvent& event) {
    told.emplace_back(event.type(), event.accessibleInterface()->text(QAccessible::Name));
  });
  t.game.StartDeal(false);
  testing::MousePlayCounts counts;
  int own_turns = 0;
  int other_turns = 0;
  bool result_told = false;
  for (int step = 0; step < 2000 && t.game.state().phase < Phase::DealScored; ++step) {
    told.clear();
    const bool opponent = t.mouse.OpponentToMove();
    const Phase before = t.game.state().phase;
    const bool was_local = !opponent && (before == Phase::LocalTakes || before == Phase::LocalDiscards);
    if (opponent) {
      engine::ComputerOpponentStep(t.game);
    } else {
      ASSERT_NO_FATAL_FAILURE(t.mouse.Act(counts)) << "step " << step;
    }
    for (const auto& [type, name] : told) {
      if (type != QAccessible::Alert) continue;
      if (name == GetParam().your_turn) {
        ++own_turns;
        EXPECT_FALSE(was_local) << "the own turn is told when it comes, not again";
      } else if (t.game.state().phase >= Phase::DealScored) {
        result_told = true;
      } else {
        ++other_turns;
      }
    }
  }
  ASSERT_GE(t.game.state().phase, Phase::DealScored);
  EXPECT_GE(own_turns, 2);
  EXPECT_GE(other_turns, 1);
  EXPECT_TRUE(result_told);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableSpeech, ::testing::Values(kEnglish, kGerman),
                         [](const ::testing::TestParamInfo<Tongue>& info) {
                           return info.param.language == words::Language::English ? std::string("English")
                                                                                  : std::string("German");
                         });

}  // namespace
}  // namespace brisknot::table
