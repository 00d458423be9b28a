#pragma once

#include <QString>

#include <functional>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"

class QWidget;

namespace brisknot::main_window {

// Opens the Passport window over `parent`, modal; it frees itself when closed.
void OpenPassport(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                  std::function<void(const QString&)> showNotice);

}  // namespace brisknot::main_window
