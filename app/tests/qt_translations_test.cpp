#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>

#include <gtest/gtest.h>

#include "app/qt_translations.h"
#include "settings/words/words.h"

namespace brisknot::app {
namespace {

QString CancelCaption() {
  const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

// Qt's own dialogs (the photo's file choice, the nick's input) caption their
// buttons in the language the player picks, at once.
TEST(QtTranslations, QtsOwnButtonsFollowTheChosenLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + "/qtbase_de.qm")) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  words::SetCurrentLanguage(words::Language::English);
  const QtTranslations translations;
  ASSERT_EQ(CancelCaption(), "Cancel");
  const std::pair<words::Language, QString> cases[] = {{words::Language::German, "Abbrechen"},
                                                       {words::Language::Chinese, "取消"},
                                                       {words::Language::Korean, "취소"},
                                                       {words::Language::English, "Cancel"}};
  for (const auto& [language, cancel] : cases) {
    words::ChangeLanguage(language);
    EXPECT_EQ(CancelCaption(), cancel) << words::InfoOf(language).code;
  }
}

TEST(QtTranslations, EveryLanguageHasQtsTranslationInstalled) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + "/qtbase_de.qm")) GTEST_SKIP() << "qt6-translations-l10n is not installed";
  for (const words::LanguageInfo& info : words::AllLanguages()) {
    if (info.language == words::Language::English) continue;
    EXPECT_TRUE(QFile::exists(folder + "/qtbase_" + QtTranslations::LocaleName(info.language) + ".qm"))
        << info.code;
  }
}

}  // namespace
}  // namespace brisknot::app
