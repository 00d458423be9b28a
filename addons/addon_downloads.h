#pragma once

#include <QObject>
#include <QString>

#include <string>

#include "platform/paths.h"
#include "addons/addon_bounds.h"
#include "addons/addon_files.h"
#include "addons/background_fetch.h"

namespace brisknot::addons {

// Fetches add-ons from the club server, one at a time, on a worker thread so
// the window keeps painting. The options dialog enables a button while its
// add-on is not installed and starts the download from it.
class AddonDownloads : public QObject {
  Q_OBJECT

 public:
  // `serverBase` is the club's web side ("http://host:port", club::HttpBase).
  AddonDownloads(std::string serverBase, platform::ProgramFolders folders, FetchLimits limits = {},
                 QObject* parent = nullptr);

  // Looked up on disk each time, so a finished download counts at once.
  bool IsInstalled(Addon addon) const;
  bool IsBusy() const { return fetch_.IsBusy(); }

  // False (and nothing started) while another download runs.
  bool Start(Addon addon);

 Q_SIGNALS:
  void Progress(brisknot::addons::Addon addon, qint64 received, qint64 total);
  void Finished(brisknot::addons::Addon addon, bool ok, const QString& message);

 private:
  const std::string serverBase_;
  const platform::ProgramFolders folders_;
  const FetchLimits limits_;
  Addon current_ = Addon::kCards06A;
  BackgroundFetch fetch_;
};

}  // namespace brisknot::addons
