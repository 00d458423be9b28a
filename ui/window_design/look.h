#pragma once

// The four looks every secondary window wears, and what each one needs.

#include "settings/inifile/settings.h"

namespace brisknot::ui {

enum class WindowLook {
  kConcise,       // header style 1: the window's title picture
  kAristocratic,  // header style 2: the ribbon with the title in capitals
  kRibbons,       // header style 3: a wide ribbon with the language header picture
  kPurple,        // the decorated look: the window's own background and animated icon
};

WindowLook LookOf(const settings::Settings& settings);

// Writes the look into the two settings that store it.
void StoreLook(settings::Settings& settings, WindowLook look);

// The client height a window of the standard size has in the look.
int ClientHeight(WindowLook look);

// The height taken by the header; the window's controls start below it.
int HeaderHeight(WindowLook look);

// Every look but "Gray aristocratic" draws on pictures of the graphics library.
bool NeedsGraphicsLibrary(WindowLook look);

}  // namespace brisknot::ui
