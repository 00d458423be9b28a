#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "ui/layout/window_scale.h"

namespace brisknot::options {

// What the options dialog works with, handed in by whoever opens it.
struct OptionsEnvironment {
  settings::SettingsStore& store;
  resources::ResourceSources pictures;  // flags, card previews, the graphics library
  QStringList installedFonts;
  layout::ClientSize screen;  // the work area the main window may take
  std::function<void(const QString&)> showNotice;
  // Opens the Passport window over the dialog; without it the button is off.
  std::function<void(QWidget*)> openPassport = {};
};

}  // namespace brisknot::options
