#pragma once

// The welcome and waiting dialogs in the auxiliary window design. The welcome
// dialog keeps its own layout in every look; only its header, colours and
// background change.

#include <QImage>

#include "ui/click_effect/click_effect.h"
#include "ui/window_design/look.h"
#include "ui/window_design/window_design.h"

namespace brisknot::net {

struct WelcomeDesign {
  ui::WindowLook look = ui::WindowLook::kAristocratic;
  QImage ribbon;      // "Gray aristocratic" and "Gray with red ribbons", from the program's own pictures
  QImage header;      // "Gray concise": the title picture; "Gray with red ribbons": the seal on the ribbon
  QImage background;  // the decorated look
  bool animated = true;  // the animated pictures switch
  ui::ClickEffectGiver clickEffectFirst;  // the buttons' click effect; none when unset
};

// The look the settings choose, with its pictures. A decorated look without
// its background becomes "Gray aristocratic" silently; a missing header
// picture does the same and the player learns which file is missing. The
// look fallen back to is stored.
WelcomeDesign LoadWelcomeDesign(const ui::DesignHost& host);

// The waiting dialog's background in the decorated look; a null picture in
// the plain looks, or, stored as "Gray aristocratic", when it is missing.
QImage LoadWaitingBackground(const ui::DesignHost& host);

}  // namespace brisknot::net
