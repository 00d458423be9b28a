/*
 * Checks that the built menu offers its buttons and icons to screen readers under their words in
 * each tested language. Each case switches the language and builds a menu. It then collects the
 * names of the menu's direct accessible children that have the button role, and expects every
 * listed name among them.
 */
#include <QAccessible>

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "settings/words/words.h"
#include "shell/menu/menu_screen.h"

namespace brisknot::shell {
namespace {

using Spoken = std::set<QString>;

// The names of the menu's parts a screen reader offers as buttons.
Spoken ButtonNames(MenuScreen& menu) {
  Spoken names;
  QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(&menu);
  for (int i = 0; i < screen->childCount(); ++i) {
    QAccessibleInterface* part = screen->child(i);
    // A set folds equal names together, so the test checks that each listed name is present, not
    // how often it appears; names that are not listed are not checked.
    if (part->role() == QAccessible::Button) names.insert(part->text(QAccessible::Name));
  }
  return names;
}

class MenuSpeechTest : public ::testing::TestWithParam<std::pair<words::Language, Spoken>> {
 protected:
  // The language setting is shared, so it goes back to English after each case for whatever runs
  // next.
  void TearDown() override { words::SetCurrentLanguage(words::Language::English); }
};

TEST_P(MenuSpeechTest, EveryMenuButtonAndIconIsAButtonNamedInTheLanguage) {
  words::SetCurrentLanguage(GetParam().first);
  MenuScreen menu;
  MenuLook look;
  look.client = QSize(760, 500);
  look.languageSuffix = "Eng";
  menu.Build(look);
  const Spoken names = ButtonNames(menu);
  for (const QString& expected : GetParam().second) EXPECT_EQ(names.count(expected), 1u) << expected.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MenuSpeechTest,
    ::testing::Values(std::pair{words::Language::English,
                                Spoken{"New Player", "Top Ten", "History", "Options", "Mode", "Exit", "Online-Help",
                                       "Download", "World-Statistics", "Play our other games", "Support us!",
                                       "World Top Ten", "Online-Tournament"}},
                      std::pair{words::Language::German,
                                Spoken{"Neuer Spieler", "Optionen", "Verlauf", "Modus", "Beenden", "Online-Hilfe",
                                       "Herunterladen", "Welt-Statistik", "Online-Turnier"}}));

}  // namespace
}  // namespace brisknot::shell
