#pragma once

// The auxiliary window design: one call by which a secondary window wears the
// look the player chose, with its header, colours, buttons and height.

#include <QPoint>
#include <QString>

#include <functional>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "ui/window_design/design_pictures.h"
#include "ui/window_design/look.h"

class QDialog;

namespace brisknot::ui {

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
