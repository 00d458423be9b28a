#include "shell/matches/match_history.h"
#include "shell/openings/program_context.h"

// The game history from the menu, on the file it showed last in this run.
namespace brisknot::shell {

void OpenHistoryWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  context.touchEffect();
  OpenHistory(context.window, context.Design(), context.programFolder, context.historyShown);
}

}  // namespace brisknot::shell
