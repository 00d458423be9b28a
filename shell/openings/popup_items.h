#pragma once

#include <span>

#include "settings/words/words.h"

namespace brisknot::shell {

// The items of the main window's right-click menu.
enum class PopupAction { kGeneralScore, kExitToMenu, kChangeName, kHint, kSpeed, kHelp, kAbout, kRadio, kChat };

// When an item may be chosen: while a match is on the table, once the intro
// has ended, or always.
enum class PopupAvailability { kAtTable, kAfterIntro, kAlways };

// What the window shows when its menu opens.
enum class PopupMoment { kIntro, kMenu, kTable };

struct PopupItem {
  PopupAction action;
  words::MessageId caption;
  PopupAvailability availability;
  bool separatorBefore = false;
};

// The items in their order in the menu.
std::span<const PopupItem> PopupItems();

bool PopupItemEnabled(const PopupItem& item, PopupMoment moment);

}  // namespace brisknot::shell
