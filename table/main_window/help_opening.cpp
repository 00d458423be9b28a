#include "table/main_window/help_opening.h"

#include <QCoreApplication>
#include <QUrl>

#include "resources/help/help_pages.h"
#include "settings/words/words.h"
#include "ui/text/word_text.h"

namespace brisknot::main_window {

void OpenHelp(QWidget* parent, WindowDialogs& dialogs, const std::vector<std::filesystem::path>& roots) {
  const auto index = help::FindHelpIndex(words::CurrentLanguage(), roots);
  if (!index || !index->inLanguage) dialogs.ShowNotice(parent, ui::WordText(words::MessageId::HelpNotTranslated));
  if (index) dialogs.OpenInBrowser(QUrl::fromLocalFile(QString::fromStdString(index->file.string())));
}

std::vector<std::filesystem::path> ProgramHelpRoots() {
  return help::HelpRoots(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace brisknot::main_window
