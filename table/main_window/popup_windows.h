#pragma once

#include "table/main_window/popup_items.h"
#include "ui/window_design/window_design.h"

class QWidget;

namespace brisknot::main_window {

// Opens, modally, the window a right-click item stands for: "Speed" or "About".
void OpenPopupWindow(PopupAction action, QWidget& parent, const ui::DesignHost& host);

}  // namespace brisknot::main_window
