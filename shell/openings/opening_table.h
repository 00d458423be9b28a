#pragma once

#include "shell/menu/menu_action.h"
#include "shell/openings/popup_items.h"
#include "shell/openings/program_context.h"

namespace brisknot::shell {

// An opening: one window (or page) opened over the program's context.
using Opening = void (*)(ProgramContext&);

// What a menu click or a right-click item opens; null for what the main
// window does itself (seating a member, leaving, the hint).
Opening MenuOpening(MenuAction action);
Opening PopupOpening(PopupAction action);

}  // namespace brisknot::shell
