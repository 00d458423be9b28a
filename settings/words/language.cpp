#include "settings/words/language.h"

namespace brisknot::words {
namespace {

constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {Language::English, "ENG", "English", "Eng", "Eng", '0', FlagList::European, 48},
    {Language::Russian, "RUS", "Русский", "Rus", "Rus", '1', FlagList::European, 1},
    {Language::German, "DEU", "Deutsche", "Deu", "Deu", '2', FlagList::European, 16},
    {Language::French, "FRA", "Français", "Fra", "Fra", '3', FlagList::European, 15},
    {Language::Spanish, "SPA", "Español", "Spa", "Spa", '4', FlagList::European, 43},
    {Language::Chinese, "CHI", "中文", "Chi", "Chi", '5', FlagList::Asian, 10},
    {Language::Italian, "ITA", "Italiano", "Ita", "Ita", '6', FlagList::European, 24},
    {Language::Czech, "CZE", "Čeština", "Cze", "Cze", '7', FlagList::European, 10},
    {Language::Japanese, "JAP", "日本", "Eng", "Jap", '8', FlagList::Asian, 20},
    {Language::Korean, "KOR", "한국인", "Eng", "Kor", '9', FlagList::Asian, 40},
}};

constexpr std::string_view kLargeFlagStem = "FlagO";

}  // namespace

const std::array<LanguageInfo, kLanguageCount>& AllLanguages() { return kLanguages; }

const LanguageInfo& InfoOf(Language language) {
  const auto index = static_cast<std::size_t>(language);
  return kLanguages[index < kLanguageCount ? index : 0];
}

std::optional<Language> LanguageFromIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguageCount)) return std::nullopt;
  return static_cast<Language>(index);
}

std::optional<Language> LanguageFromSettingsCharacter(char character) {
  for (const LanguageInfo& info : kLanguages) {
    if (info.settingsCharacter == character) return info.language;
  }
  return std::nullopt;
}

std::string LocalisedPictureName(std::string_view stem, Language language) {
  // The large flags are the one picture family where Japanese and Korean have their own.
  if (stem == kLargeFlagStem && language == Language::Japanese) return "FlagOJap";
  if (stem == kLargeFlagStem && language == Language::Korean) return "FlagOKor";
  return std::string(stem) + std::string(InfoOf(language).pictureSuffix);
}

}  // namespace brisknot::words
