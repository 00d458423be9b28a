#include "settings/words/language.h"

#include <gtest/gtest.h>

namespace brisknot::words {
namespace {

TEST(LanguageTest, ListInItsFixedOrder) {
  struct Row {
    std::string_view code, entry, pictureSuffix;
    char settingsCharacter;
  };
  const Row expected[kLanguageCount] = {
      {"ENG", "English", "Eng", '0'},  {"RUS", "Русский", "Rus", '1'},  {"DEU", "Deutsche", "Deu", '2'},
      {"FRA", "Français", "Fra", '3'}, {"SPA", "Español", "Spa", '4'},  {"CHI", "中文", "Chi", '5'},
      {"ITA", "Italiano", "Ita", '6'}, {"CZE", "Čeština", "Cze", '7'}, {"JAP", "日本", "Eng", '8'},
      {"KOR", "한국인", "Eng", '9'},
  };
  for (std::size_t i = 0; i < kLanguageCount; ++i) {
    const LanguageInfo& info = AllLanguages()[i];
    EXPECT_EQ(static_cast<std::size_t>(info.language), i);
    EXPECT_EQ(info.code, expected[i].code);
    EXPECT_EQ(info.listEntry, expected[i].entry);
    EXPECT_EQ(info.pictureSuffix, expected[i].pictureSuffix);
    EXPECT_EQ(info.settingsCharacter, expected[i].settingsCharacter);
    EXPECT_EQ(LanguageFromSettingsCharacter(info.settingsCharacter), info.language);
  }
  EXPECT_EQ(InfoOf(Language::Japanese).voiceSuffix, "Jap");
  EXPECT_EQ(InfoOf(Language::Korean).voiceSuffix, "Kor");
}

TEST(LanguageTest, NumbersAndCharactersOutsideTheListAreRefused) {
  EXPECT_EQ(LanguageFromIndex(7), Language::Czech);
  EXPECT_FALSE(LanguageFromIndex(10));
  EXPECT_FALSE(LanguageFromIndex(-1));
  EXPECT_FALSE(LanguageFromSettingsCharacter('a'));
  EXPECT_FALSE(LanguageFromSettingsCharacter(':'));
}

TEST(LanguageTest, PictureSuffixRule) {
  struct Case {
    std::string_view stem;
    Language language;
    std::string_view name;
  };
  const Case cases[] = {
      {"Cap", Language::English, "CapEng"},          {"Cap", Language::Russian, "CapRus"},
      {"Cap", Language::Japanese, "CapEng"},         {"Elite", Language::Korean, "EliteEng"},
      {"Net__", Language::Chinese, "Net__Chi"},      {"GFormOpt", Language::Czech, "GFormOptCze"},
      {"GFormOpt", Language::Japanese, "GFormOptEng"}, {"Options", Language::Italian, "OptionsIta"},
      {"FlagO", Language::German, "FlagODeu"},       {"FlagO", Language::Japanese, "FlagOJap"},
      {"FlagO", Language::Korean, "FlagOKor"},
  };
  for (const Case& c : cases) EXPECT_EQ(LocalisedPictureName(c.stem, c.language), c.name);
}

}  // namespace
}  // namespace brisknot::words
