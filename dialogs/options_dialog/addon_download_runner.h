#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "dialogs/options_dialog/addon_services.h"
#include "dialogs/options_dialog/download_buttons.h"
#include "settings/store/settings_store.h"

class QProgressBar;

namespace brisknot::options {

// Runs what a download button asks for: the click effect when its switch is
// on, the wait cursor over the whole screen, the button marked as downloading,
// a progress bar once the transfer has taken a second, then the sound of the
// outcome and the button's new state. A failed download's button names the
// reason in its hint and stays enabled for another try.
class AddonDownloadRunner : public QObject {
  Q_OBJECT

 public:
  AddonDownloadRunner(DownloadButtons& buttons, AddonServices services, const settings::SettingsStore& store,
                      QProgressBar& bar, QObject* parent = nullptr);
  ~AddonDownloadRunner() override;

 Q_SIGNALS:
  // An add-on arrived: what it brings may be chosen now.
  void Installed();

 private:
  void Start(const QString& addon);
  void ShowProgress(qint64 received, qint64 total);
  void Finish(bool ok, const QString& reason);
  void RestoreCursor();

  DownloadButtons& buttons_;
  AddonServices services_;
  const settings::SettingsStore& store_;
  QProgressBar& bar_;
  QTimer progressDelay_;
  bool waiting_ = false;
  QString current_;
};

}  // namespace brisknot::options
