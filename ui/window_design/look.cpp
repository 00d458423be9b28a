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

namespace {

struct LookHeights {
  int client;
  int header;
};

// In the order of WindowLook.
constexpr LookHeights kHeights[] = {{360, 48}, {375, 64}, {410, 90}, {400, 100}};

}  // namespace

int ClientHeight(WindowLook look) { return kHeights[int(look)].client; }

int HeaderHeight(WindowLook look) { return kHeights[int(look)].header; }

bool NeedsGraphicsLibrary(WindowLook look) { return look != WindowLook::kAristocratic; }

}  // namespace brisknot::ui
