/*
 * Tests the card-name tables used for the voice clips. It checks that the ten language suffixes
 * come in a fixed order, and that every language gives 52 distinct, non-empty spoken names with no
 * brace left in them. It checks that clip names stay distinct across all ten languages, and
 * compares exact clip and spoken names for a sample of cards in each language.
 */
#include "artwork/sounds/card_names.h"

#include <gtest/gtest.h>

#include <set>

namespace brisknot::sounds {
namespace {

TEST(VoiceLanguages, AreTheTenClipSuffixes) {
  std::vector<std::string_view> suffixes;
  for (const VoiceLanguage& language : VoiceLanguages()) suffixes.push_back(language.suffix);
  EXPECT_EQ(suffixes,
            (std::vector<std::string_view>{"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"}));
}

// Clip names are gathered across all languages into one set, so reaching 520 (10 languages × 52
// cards) shows the suffix keeps every clip name apart. Spoken names are counted only within each
// language.
TEST(SpokenCardName, EveryLanguageNamesAll52CardsDifferently) {
  std::set<std::string> clipNames;
  for (const VoiceLanguage& language : VoiceLanguages()) {
    std::set<std::string> names;
    for (int suit = 0; suit < 4; ++suit) {
      for (int rank = 0; rank < 13; ++rank) {
        const std::string name = SpokenCardName(suit, rank, language.suffix);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('{'), std::string::npos) << name;
        names.insert(name);
        clipNames.insert(VoiceClipName(suit, rank, language.suffix));
      }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kCardsPerLanguage)) << language.suffix;
  }
  EXPECT_EQ(clipNames.size(), 520u);
}

TEST(SpokenCardName, SaysTheNameAsAPlayerOfTheLanguageDoes) {
  struct Case {
    int suit, rank;
    std::string_view suffix, clip, name;
  };
  // These are the suit and rank indices the tested functions take: diamonds, hearts, clubs, spades
  // as 0 to 3, and rank 0 as the two, so the ten is 8 and the ace is 12.
  constexpr int kDiamonds = 0, kHearts = 1, kClubs = 2, kSpades = 3;
  constexpr int kTwo = 0, kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
  // The expected clip names pair a suit prefix with a rank code that does not change with the
  // language: the queen of hearts is Ch3Q and the ace of spades is Pi5A in every language.
  for (const Case& c : {Case{kSpades, kQueen, "Deu", "Pi3QVoiceDeu", "Pik Dame"},
                        Case{kHearts, kQueen, "Eng", "Ch3QVoiceEng", "Queen of hearts"},
                        Case{kHearts, kQueen, "Rus", "Ch3QVoiceRus", "Дама червей"},
                        Case{kDiamonds, kTwo, "Fra", "Bu02VoiceFra", "Deux de carreau"},
                        Case{kClubs, kTen, "Spa", "Kr10VoiceSpa", "Diez de tréboles"},
                        Case{kSpades, kAce, "Ita", "Pi5AVoiceIta", "Asso di picche"},
                        Case{kHearts, kKing, "Chi", "Ch4KVoiceChi", "红桃国王"},
                        Case{kSpades, kAce, "Jap", "Pi5AVoiceJap", "スペードのエース"},
                        Case{kHearts, kJack, "Kor", "Ch2JVoiceKor", "하트 잭"},
                        // Czech suit adjectives agree with the rank's gender.
                        Case{kHearts, kQueen, "Cze", "Ch3QVoiceCze", "Srdcová dáma"},
                        Case{kHearts, kKing, "Cze", "Ch4KVoiceCze", "Srdcový král"},
                        Case{kHearts, kAce, "Cze", "Ch5AVoiceCze", "Srdcové eso"}}) {
    EXPECT_EQ(VoiceClipName(c.suit, c.rank, c.suffix), c.clip);
    EXPECT_EQ(SpokenCardName(c.suit, c.rank, c.suffix), c.name);
  }
}

// A suffix outside the table gives an empty name rather than an error.
TEST(SpokenCardName, IsEmptyForAnUnknownLanguage) { EXPECT_EQ(SpokenCardName(0, 0, "Xyz"), ""); }

}  // namespace
}  // namespace brisknot::sounds
