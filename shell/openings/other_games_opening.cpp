#include "dialogs/other_games/other_games_window.h"
#include "settings/words/words.h"
#include "shell/openings/program_context.h"

// The card games installed on this computer, modal, with the opening sound;
// the window frees itself when closed.
namespace brisknot::shell {

void OpenOtherGames(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  auto games = dialogs::FindCardGames(dialogs::ApplicationFolders(), words::CurrentLanguage());
  auto* window = new dialogs::TFormOtherGames(context.Design(), std::move(games), &context.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace brisknot::shell
