#include <QFontDatabase>

#include "dialogs/options_dialog/options_dialog.h"
#include "online/passport_window/passport_window.h"
#include "shell/openings/program_context.h"

// The options over the window, modal; the window frees itself when closed and
// follows what it changes through the store. Without downloads on offer its
// download buttons stay disabled.
namespace brisknot::shell {

void OpenOptionsWindow(ProgramContext& context) {
  context.sounds.PlayEffect("WOpenFo");
  context.touchEffect();
  const ui::DesignHost design = context.Design();
  auto openPassport = [design](QWidget* over) {
    auto* passport = new online::TFormServerInfo(design, over);
    passport->setAttribute(Qt::WA_DeleteOnClose);
    passport->open();
  };
  auto* dialog = new options::TFormOptions(
      options::OptionsEnvironment{context.store, context.sources, QFontDatabase::families(), AvailableScreenSize(),
                                  design.notify, openPassport},
      &context.window);
  if (auto downloads = context.downloads ? context.downloads() : std::nullopt) dialog->OfferDownloads(std::move(*downloads));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace brisknot::shell
