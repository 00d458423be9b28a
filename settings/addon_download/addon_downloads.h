#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "platform/paths.h"
#include "settings/addon_download/addon_fetch.h"
#include "settings/addon_download/addon_files.h"

namespace brisknot::addons {

// Fetches add-ons from the club server, one at a time, on a worker thread so
// the window keeps painting. The options dialog enables a button while its
// add-on is not installed and starts the download from it.
class AddonDownloads : public QObject {
  Q_OBJECT

 public:
  // The club server's address, asked anew for each download: the club may
  // move while the program runs.
  using ServerBase = std::function<std::string()>;

  AddonDownloads(ServerBase serverBase, platform::ProgramFolders folders, FetchLimits limits = {},
                 QObject* parent = nullptr);
  AddonDownloads(const std::string& serverBase, platform::ProgramFolders folders, FetchLimits limits = {},
                 QObject* parent = nullptr);
  ~AddonDownloads() override;

  // Looked up on disk each time, so a finished download counts at once.
  bool IsInstalled(Addon addon) const;
  bool IsBusy() const { return busy_; }

  // False (and nothing started) while another download runs.
  bool Start(Addon addon);

 Q_SIGNALS:
  void Progress(brisknot::addons::Addon addon, qint64 received, qint64 total);
  void Finished(brisknot::addons::Addon addon, bool ok, const QString& message);

 private:
  void Join();

  ServerBase serverBase_;
  platform::ProgramFolders folders_;
  FetchLimits limits_;
  std::thread worker_;
  bool busy_ = false;
};

}  // namespace brisknot::addons
