#include "table/main_window/options_opening.h"

#include <QFontDatabase>

#include "dialogs/options_dialog/options_dialog.h"
#include "table/main_window/account_opening.h"
#include "table/main_window/main_window.h"

namespace brisknot::main_window {

void OpenOptions(QWidget* parent, settings::SettingsStore& store, const resources::ResourceSources& sources,
                 layout::ClientSize screen, std::function<void(const QString&)> showNotice,
                 std::optional<options::AddonServices> downloads) {
  auto* dialog = new options::TFormOptions(
      options::OptionsEnvironment{store, sources, QFontDatabase::families(), screen, showNotice,
                                  [&store, sources, showNotice](QWidget* over) {
                                    OpenPassport(over, store, sources, showNotice);
                                  }},
      parent);
  if (downloads) dialog->OfferDownloads(std::move(*downloads));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

std::optional<options::AddonServices> TForm1::DownloadServices() {
  if (!addonDownloads_) return std::nullopt;
  return options::AddonServices{
      *addonDownloads_,
      [this](const char* sound) { sounds_.PlayEffect(sound); },
      [this] { TouchEffect(); },
      [this] { return cursors_ ? cursors_->Wait().Current() : QCursor(Qt::WaitCursor); },
  };
}

}  // namespace brisknot::main_window
