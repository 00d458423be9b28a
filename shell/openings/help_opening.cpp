#include <QCoreApplication>
#include <QUrl>

#include "resources/help/help_pages.h"
#include "settings/words/words.h"
#include "shell/openings/program_context.h"
#include "ui/text/word_text.h"

// The help's index in the browser. When no page is written in the current
// language the English ones stand in, after an apology; with no help at all
// only the apology is shown.
namespace brisknot::shell {

void OpenHelpPages(ProgramContext& context) {
  const auto roots = help::HelpRoots(QCoreApplication::applicationDirPath().toStdString());
  const auto index = help::FindHelpIndex(words::CurrentLanguage(), roots);
  if (!index || !index->inLanguage) context.Notice(ui::WordText(words::MessageId::HelpNotTranslated));
  if (index) context.dialogs.OpenInBrowser(QUrl::fromLocalFile(QString::fromStdString(index->file.string())));
}

}  // namespace brisknot::shell
