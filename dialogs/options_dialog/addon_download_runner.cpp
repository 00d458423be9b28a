#include "dialogs/options_dialog/addon_download_runner.h"

#include <QApplication>
#include <QProgressBar>

#include "addons/addon_downloads.h"

namespace brisknot::options {
namespace {

// A shorter transfer shows only the wait cursor.
constexpr int kProgressAfterMs = 1000;

}  // namespace

AddonDownloadRunner::AddonDownloadRunner(DownloadButtons& buttons, AddonServices services,
                                         const settings::SettingsStore& store, QProgressBar& bar, QObject* parent)
    : QObject(parent), buttons_(buttons), services_(std::move(services)), store_(store), bar_(bar) {
  bar_.hide();
  progressDelay_.setSingleShot(true);
  progressDelay_.setInterval(kProgressAfterMs);
  connect(&progressDelay_, &QTimer::timeout, &bar_, &QWidget::show);
  buttons_.SetHandled([&downloads = services_.downloads](const QString& addon) {
    const auto known = addons::AddonForCaption(addon.toStdString());
    return !known || downloads.IsInstalled(*known);
  });
  connect(&buttons_, &DownloadButtons::DownloadRequested, this, &AddonDownloadRunner::Start);
  connect(&services_.downloads, &addons::AddonDownloads::Progress, this,
          [this](addons::Addon, qint64 received, qint64 total) { ShowProgress(received, total); });
  connect(&services_.downloads, &addons::AddonDownloads::Finished, this,
          [this](addons::Addon, bool ok, const QString& reason) { Finish(ok, reason); });
}

// Closed during a transfer: the download ends on its own, the cursor now.
AddonDownloadRunner::~AddonDownloadRunner() { RestoreCursor(); }

void AddonDownloadRunner::Start(const QString& addon) {
  const auto known = addons::AddonForCaption(addon.toStdString());
  if (!known || waiting_) return;
  if (store_.Get().buttonClickEffect && services_.clickEffect) services_.clickEffect();
  if (!services_.downloads.Start(*known)) return;
  waiting_ = true;
  current_ = addon;
  buttons_.MarkRunning(addon);
  QApplication::setOverrideCursor(services_.waitCursor ? services_.waitCursor() : QCursor(Qt::WaitCursor));
  bar_.setRange(0, 0);
  progressDelay_.start();
}

void AddonDownloadRunner::ShowProgress(qint64 received, qint64 total) {
  if (!waiting_) return;
  // The bar counts kilobytes: an int holds any add-on's size that way.
  if (total > 0) {
    bar_.setRange(0, int(total / 1024));
    bar_.setValue(int(received / 1024));
  }
}

void AddonDownloadRunner::Finish(bool ok, const QString& reason) {
  if (!waiting_) return;
  RestoreCursor();
  progressDelay_.stop();
  bar_.hide();
  if (services_.playSound) services_.playSound(ok ? "WToMenK" : "WWrongs");
  buttons_.MarkFinished(current_, ok, reason);
  if (ok) Q_EMIT Installed();
}

void AddonDownloadRunner::RestoreCursor() {
  if (!waiting_) return;
  waiting_ = false;
  QApplication::restoreOverrideCursor();
}

}  // namespace brisknot::options
