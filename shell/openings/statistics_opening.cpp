/*
 * Opens the world statistics window modeless over the main window, giving it the club link, a nick
 * prompt and the settings writer.
 */
#include <QInputDialog>

#include "online/stat_window/stat_window.h"
#include "settings/words/words.h"
#include "shell/openings/program_context.h"
#include "ui/text/word_text.h"

// The world statistics and "I like this game!".
namespace brisknot::shell {

void OpenStatisticsWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  context.touchEffect();
  // The sound and the click effect play even without a club; after that nothing opens.
  if (!context.club) return;
  statistics::StatWindowHost host{
      context.Design(), context.club->link(),
      [](QWidget* over, const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString nick = QInputDialog::getText(over, ui::WordText(words::MessageId::Nick),
                                                   ui::WordText(words::MessageId::Nick), QLineEdit::Normal, current, &ok);
        // Cancel gives nullopt, so an emptied nick stays distinguishable from no answer.
        return ok ? std::optional<QString>(nick) : std::nullopt;
      },
      context.writeSettings};
  auto* window = new statistics::TFStat(std::move(host), &context.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace brisknot::shell
