#pragma once

#include "shell/menu/intro_screen.h"
#include "shell/menu/menu_screen.h"
#include "table/game_table/table_screen.h"

namespace brisknot::shell {

enum class Screen { kIntro, kMenu, kTable };

// The window's three screens, one shown at a time. The intro goes once it
// has been seen; the menu and the table stay for the whole run.
struct ScreenStack {
  IntroScreen* intro = nullptr;
  MenuScreen* menu = nullptr;
  table::TableScreen* table = nullptr;
  Screen shown = Screen::kIntro;

  void Show(Screen screen) {
    shown = screen;
    if (intro) intro->setVisible(screen == Screen::kIntro);
    menu->setVisible(screen == Screen::kMenu);
    table->setVisible(screen == Screen::kTable);
  }
};

}  // namespace brisknot::shell
