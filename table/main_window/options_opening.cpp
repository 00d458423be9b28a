#include "table/main_window/options_opening.h"

#include <QFontDatabase>

#include "settings/options_dialog/options_dialog.h"

namespace brisknot::main_window {

void OpenOptions(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                 layout::ClientSize screen, std::function<void(const QString&)> showNotice) {
  auto* dialog = new options::TFormOptions(
      options::OptionsEnvironment{store, sources, QFontDatabase::families(), screen, std::move(showNotice)}, parent);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace brisknot::main_window
