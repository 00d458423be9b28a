#include "table/main_window/popup_windows.h"

#include "dialogs/about/about_dialog.h"
#include "dialogs/speed_dialog/speed_dialog.h"

namespace brisknot::main_window {

void OpenPopupWindow(PopupAction action, QWidget& parent, const ui::DesignHost& host, media::SoundOutput& sounds) {
  sounds.PlayEffect("WOpenFo");
  if (action == PopupAction::kSpeed) settings::TFormSpeed(host, &parent).exec();
  if (action == PopupAction::kAbout) dialogs::TFormAbout(host, &parent).exec();
}

}  // namespace brisknot::main_window
