#include <QCoreApplication>
#include <QUrl>

#include "resources/help/help_pages.h"
#include "settings/words/words.h"
#include "shell/openings/program_context.h"
#include "ui/text/word_text.h"

// The help's pages in the browser. When no page is written in the current
// language the English ones stand in, after an apology; with no help at all
// only the apology is shown.
namespace brisknot::shell {
namespace {

// `page` beside the index found, or the index when the page is missing.
void OpenHelpPage(ProgramContext& context, const char* page) {
  const auto roots = help::HelpRoots(QCoreApplication::applicationDirPath().toStdString());
  const auto index = help::FindHelpIndex(words::CurrentLanguage(), roots);
  if (!index || !index->inLanguage) context.Notice(ui::WordText(words::MessageId::HelpNotTranslated));
  if (!index) return;
  const std::filesystem::path chosen = index->file.parent_path() / page;
  const std::filesystem::path& shown = std::filesystem::exists(chosen) ? chosen : index->file;
  context.dialogs.OpenInBrowser(QUrl::fromLocalFile(QString::fromStdString(shown.string())));
}

}  // namespace

void OpenHelpPages(ProgramContext& context) { OpenHelpPage(context, "index.html"); }

// There is no version for phones: the club is joined from another computer.
void OpenClubJoiningHelp(ProgramContext& context) { OpenHelpPage(context, "club.html"); }

}  // namespace brisknot::shell
