#include "artwork/pictures/picture_names.h"

#include <set>

namespace brisknot::art {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<LocalisedPicture> CaptionPictureNames() {
  struct Stem {
    CaptionStem stem;
    std::string_view text;
  };
  const Stem stems[] = {{CaptionStem::Cap, "Cap"}, {CaptionStem::Elite, "Elite"}, {CaptionStem::Net, "Net__"}};
  std::vector<LocalisedPicture> names;
  std::set<QString> seen;
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    for (const Stem& stem : stems) {
      const QString name = FromView(words::LocalisedPictureName(stem.text, info.language));
      // The first language to claim a suffix is the one whose texts it shows.
      if (seen.insert(name).second) names.push_back({stem.stem, info.language, name});
    }
  }
  return names;
}

std::vector<FlagPicture> FlagPictureNames() {
  // Indexed by language: English, Russian, German, French, Spanish, Chinese,
  // Italian, Czech, Japanese, Korean.
  static constexpr const char* kCountry[words::kLanguageCount] = {"gb", "ru", "de", "fr", "es",
                                                                  "cn", "it", "cz", "jp", "kr"};
  std::vector<FlagPicture> flags;
  for (const words::LanguageInfo& info : words::AllLanguages())
    flags.push_back({info.language, FromView(words::LocalisedPictureName("FlagO", info.language)),
                     kCountry[static_cast<int>(info.language)]});
  return flags;
}

}  // namespace brisknot::art
