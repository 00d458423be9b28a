#pragma once

#include "media/sound_output.h"
#include "table/main_window/popup_items.h"
#include "ui/window_design/window_design.h"

class QWidget;

namespace brisknot::main_window {

// Opens, modally and with the opening sound, the window a right-click item
// stands for: "Speed" or "About".
void OpenPopupWindow(PopupAction action, QWidget& parent, const ui::DesignHost& host, media::SoundOutput& sounds);

}  // namespace brisknot::main_window
