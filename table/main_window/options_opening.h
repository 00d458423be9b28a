#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "resources/runtime/resource_sources.h"
#include "dialogs/options_dialog/addon_services.h"
#include "settings/store/settings_store.h"
#include "ui/layout/window_scale.h"

class QWidget;

namespace brisknot::main_window {

// Opens the options over `parent`, modal; it frees itself when closed. The
// window follows what it changes through the store. Without `downloads` its
// download buttons stay disabled.
void OpenOptions(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                 layout::ClientSize screen, std::function<void(const QString&)> showNotice,
                 std::optional<options::AddonServices> downloads);

}  // namespace brisknot::main_window
