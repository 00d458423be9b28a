#pragma once

#include <span>

#include "settings/words/words.h"

namespace brisknot::main_window {

// The items of the main window's right-click menu.
enum class PopupAction { kGeneralScore, kExitToMenu, kChangeName, kSpeed, kHelp, kAbout, kRadio, kChat };

// When an item may be chosen: while a match is on the table, or always.
enum class PopupAvailability { kAtTable, kAlways };

struct PopupItem {
  PopupAction action;
  words::MessageId caption;
  PopupAvailability availability;
  bool separatorBefore = false;
};

// The items in their order in the menu.
std::span<const PopupItem> PopupItems();

bool PopupItemEnabled(const PopupItem& item, bool atTable);

}  // namespace brisknot::main_window
