/*
 * Checks FindCardGames against desktop entries written into temporary folders. The cases cover
 * which entries are listed, how the name follows the interface language, how the Exec line becomes
 * program and arguments, and how folders, our own entry and sorting shape the result.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dialogs/other_games/card_games.h"
#include "dialogs/other_games/tests/desktop_entries.h"

namespace brisknot::dialogs {
namespace {

using testing::WriteEntry;
using words::Language;

// what names the case, with spaces turned into underscores in the test name; body is the entry's
// lines after the header; listed says whether one game is expected.
struct EntryCase {
  const char* what;
  const char* body;
  bool listed;
};

class CardGameEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(CardGameEntryTest, OnlyVisibleCardGamesThatCanRunAreListed) {
  QTemporaryDir home;
  WriteEntry(home.path(), "game.desktop", GetParam().body);
  EXPECT_EQ(FindCardGames({home.path()}, Language::English).size(), GetParam().listed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, CardGameEntryTest,
    ::testing::Values(EntryCase{"card game", "Name=Solitaire\nExec=true\nCategories=Game;CardGame;\n", true},
                      EntryCase{"board game", "Name=Chess\nExec=true\nCategories=Game;BoardGame;\n", false},
                      EntryCase{"kept off menus", "Name=S\nExec=true\nCategories=CardGame;\nNoDisplay=true\n", false},
                      EntryCase{"deleted", "Name=S\nExec=true\nCategories=CardGame;\nHidden=true\n", false},
                      EntryCase{"not installed", "Name=S\nExec=no-such-game-here\nCategories=CardGame;\n", false},
                      EntryCase{"no command", "Name=S\nCategories=CardGame;\n", false}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(CardGames, NamesFollowTheLanguageAndTheCommandLosesItsFieldCodes) {
  QTemporaryDir home;
  WriteEntry(home.path(), "patience.desktop",
             "Name=Patience\nName[de]=Patiencen\nName[zh_TW]=接龍\nIcon=patience\nPath=/tmp\n"
             "Exec=true --deck \"big cards\" 100%% %U\nCategories=Game;CardGame;\n");
  // Czech has no Name[cs], so it falls back to the plain Name; Chinese reads Name[zh_TW].
  for (const auto& [language, name] : {std::pair{Language::English, "Patience"}, std::pair{Language::German, "Patiencen"},
                                       std::pair{Language::Chinese, "接龍"}, std::pair{Language::Czech, "Patience"}}) {
    const auto games = FindCardGames({home.path()}, language);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].name, QString::fromUtf8(name));
  }
  const CardGame game = FindCardGames({home.path()}, Language::English)[0];
  EXPECT_EQ(game.program, "true");
  // The quoted words stay one argument, "%%" becomes "%", and the field code %U is dropped; the
  // first word became the program.
  EXPECT_EQ(game.arguments, QStringList({"--deck", "big cards", "100%"}));
  EXPECT_EQ(game.icon, "patience");
  EXPECT_EQ(game.workingFolder, "/tmp");
}

// The hidden hearts entry in the first folder shadows the visible one of the same name in the
// second. Our own entry is skipped, bridge is found in a subfolder, and the missing folder adds
// nothing. What remains comes back sorted by name.
TEST(CardGames, TheFirstFolderHidesTheSameEntryLaterOursIsLeftOutAndTheListIsSorted) {
  QTemporaryDir user, system;
  WriteEntry(user.path(), "hearts.desktop", "Name=Hearts\nExec=true\nCategories=CardGame;\nHidden=true\n");
  WriteEntry(system.path(), "hearts.desktop", "Name=Hearts\nExec=true\nCategories=CardGame;\n");
  WriteEntry(system.path(), "brisknot.desktop", "Name=Brisknot\nExec=true\nCategories=Game;CardGame;\n");
  WriteEntry(system.path(), "solitaire.desktop", "Name=Solitaire\nExec=true\nCategories=CardGame;\n");
  WriteEntry(system.path() + "/kde", "bridge.desktop", "Name=Bridge\nExec=true\nCategories=CardGame;\n");
  const auto games = FindCardGames({user.path(), system.path(), user.path() + "/missing"}, Language::English);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].name, "Bridge");
  EXPECT_EQ(games[1].name, "Solitaire");
}

}  // namespace
}  // namespace brisknot::dialogs
