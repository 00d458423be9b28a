#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brisknot::words {

// The interface languages. The numbers are stored in the settings and index the
// message table, so the order never changes.
enum class Language : std::uint8_t {
  English = 0,
  Russian = 1,
  German = 2,
  French = 3,
  Spanish = 4,
  Chinese = 5,
  Italian = 6,
  Czech = 7,
  Japanese = 8,
  Korean = 9,
};

inline constexpr std::size_t kLanguageCount = 10;

enum class FlagList : std::uint8_t { European, Asian };

struct LanguageInfo {
  Language language;
  std::string_view code;           // "ENG"
  std::string_view listEntry;      // the entry in the options dialog's language list
  std::string_view pictureSuffix;  // caption and dialog-header pictures
  std::string_view voiceSuffix;    // spoken card names
  char settingsCharacter;          // the language's character in the settings file
  FlagList flagList;
  int flagPicture;                 // index in that flag list
};

const std::array<LanguageInfo, kLanguageCount>& AllLanguages();
const LanguageInfo& InfoOf(Language language);

std::optional<Language> LanguageFromIndex(int index);
std::optional<Language> LanguageFromSettingsCharacter(char character);

// A language-specific picture's resource name: the stem followed by the
// language's picture suffix. Japanese and Korean have no caption pictures of
// their own and use the English ones, except for the large flag "FlagO", which
// has "FlagOJap" and "FlagOKor".
std::string LocalisedPictureName(std::string_view stem, Language language);

}  // namespace brisknot::words
