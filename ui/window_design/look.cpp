#include "ui/window_design/look.h"

namespace brisknot::ui {

WindowLook LookOf(const settings::Settings& settings) {
  if (settings.decoratedWindowDesign) return WindowLook::kPurple;
  switch (settings.dialogHeaderStyle) {
    case 1:
      return WindowLook::kConcise;
    case 3:
      return WindowLook::kRibbons;
    default:
      return WindowLook::kAristocratic;
  }
}

void StoreLook(settings::Settings& settings, WindowLook look) {
  settings.decoratedWindowDesign = look == WindowLook::kPurple;
  if (look == WindowLook::kConcise) settings.dialogHeaderStyle = 1;
  if (look == WindowLook::kAristocratic) settings.dialogHeaderStyle = 2;
  if (look == WindowLook::kRibbons) settings.dialogHeaderStyle = 3;
}

int ClientHeight(WindowLook look) {
  switch (look) {
    case WindowLook::kConcise:
      return 360;
    case WindowLook::kRibbons:
      return 410;
    case WindowLook::kPurple:
      return 400;
    case WindowLook::kAristocratic:
      break;
  }
  return 375;
}

int HeaderHeight(WindowLook look) {
  switch (look) {
    case WindowLook::kConcise:
      return 48;
    case WindowLook::kRibbons:
      return 90;
    case WindowLook::kPurple:
      return 100;
    case WindowLook::kAristocratic:
      break;
  }
  return 64;
}

bool NeedsGraphicsLibrary(WindowLook look) { return look != WindowLook::kAristocratic; }

}  // namespace brisknot::ui
