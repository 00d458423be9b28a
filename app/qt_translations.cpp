#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "settings/words/words.h"

namespace brisknot::app {

QString QtTranslations::LocaleName(words::Language language) {
  using words::Language;
  switch (language) {
    case Language::English: return QStringLiteral("en");
    case Language::Russian: return QStringLiteral("ru");
    case Language::German: return QStringLiteral("de");
    case Language::French: return QStringLiteral("fr");
    case Language::Spanish: return QStringLiteral("es");
    case Language::Chinese: return QStringLiteral("zh_TW");  // our Chinese texts are traditional
    case Language::Italian: return QStringLiteral("it");
    case Language::Czech: return QStringLiteral("cs");
    case Language::Japanese: return QStringLiteral("ja");
    case Language::Korean: return QStringLiteral("ko");
  }
  return QStringLiteral("en");
}

QtTranslations::QtTranslations() {
  Load(words::CurrentLanguage());
  relabel_ = words::SubscribeToRelabel([this](words::RelabelScope) { Load(words::CurrentLanguage()); });
}

QtTranslations::~QtTranslations() { QCoreApplication::removeTranslator(&translator_); }

void QtTranslations::Load(words::Language language) {
  QCoreApplication::removeTranslator(&translator_);
  if (translator_.load(QStringLiteral("qtbase_") + LocaleName(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator_);
}

}  // namespace brisknot::app
