#include "dialogs/about/about_dialog.h"
#include "dialogs/speed_dialog/speed_dialog.h"
#include "shell/openings/program_context.h"

// The right-click "Speed" and "About", modal, with the opening sound.
namespace brisknot::shell {

void OpenSpeedWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  settings::TFormSpeed(context.Design(), &context.window).exec();
}

void OpenAboutWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  dialogs::TFormAbout(context.Design(), &context.window).exec();
}

}  // namespace brisknot::shell
