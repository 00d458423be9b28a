#include "dialogs/support_window/support_window.h"
#include "shell/openings/program_context.h"

// The support window, modal, with the opening sound; it frees itself when closed.
namespace brisknot::shell {

void OpenSupportWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  auto* window = new dialogs::TFormSupport(context.Design(), &context.window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->open();
}

}  // namespace brisknot::shell
