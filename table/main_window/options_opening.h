#pragma once

#include <QString>

#include <functional>

#include "resources/runtime/resource_sources.h"
#include "settings/store/settings_store.h"
#include "table/layout/window_scale.h"

class QWidget;

namespace brisknot::main_window {

// Opens the options over `parent`, modal; it frees itself when closed. The
// window follows what it changes through the store.
void OpenOptions(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                 layout::ClientSize screen, std::function<void(const QString&)> showNotice);

}  // namespace brisknot::main_window
