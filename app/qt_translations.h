#pragma once

// Qt's own texts (the buttons and labels of its file and input dialogs, the
// edit fields' context menus) in the player's language, from the translations
// Debian's qt6-translations-l10n installs; English where they are missing.

#include <QString>
#include <QTranslator>

#include "settings/words/language.h"
#include "settings/words/relabel.h"

namespace brisknot::app {

class QtTranslations {
 public:
  // Installs the current language's and follows every change of language.
  QtTranslations();
  ~QtTranslations();
  QtTranslations(const QtTranslations&) = delete;
  QtTranslations& operator=(const QtTranslations&) = delete;

  // The locale Qt's translation files are named by, e.g. "zh_TW".
  static QString LocaleName(words::Language language);

 private:
  void Load(words::Language language);

  QTranslator translator_;
  words::RelabelSubscription relabel_;
};

}  // namespace brisknot::app
