#pragma once

// The auxiliary window design: one call by which a secondary window wears the
// look the player chose, with its header, colours, buttons and height.

#include <QPoint>
#include <QString>

#include <functional>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "ui/window_design/look.h"

class QDialog;

namespace brisknot::ui {

// The window's own pictures in the graphics library, by stem; the language's
// picture suffix is added to the two header pictures.
struct DesignPictures {
  QString titlePicture;   // header style 1, e.g. "Speed"
  QString headerPicture;  // header style 3 and the decorated look, e.g. "GFormSpeed"
  QString background;     // the decorated look's JPEG, e.g. "GFormSpeed"
  QString icon;           // the decorated look's animated icon, e.g. "GIcon48Opt"
  QPoint iconAt{35, 22};  // where the icon stands in the decorated look
};

// What the design reads and where it reports a missing graphics library.
struct DesignHost {
  settings::SettingsStore& store;
  const resources::ResourceSources& sources;
  std::function<void(const QString&)> notify;
};

// Dresses `dialog` in the stored look and returns the look worn. A window
// whose look needs a picture the graphics library cannot give falls back to
// "Gray aristocratic" in the settings; a missing library also switches both
// click effects off (they are drawn from it) and is named in a notice.
// The dialog's client height becomes the look's height plus `extraHeight`;
// its width stays.
WindowLook WearWindowDesign(QDialog& dialog, const QString& title, const DesignPictures& pictures,
                            const DesignHost& host, int extraHeight = 0);

}  // namespace brisknot::ui
