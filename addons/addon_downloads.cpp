/*
 * Builds a fetch request for one add-on from the server base, the program folders and the limits,
 * and hands it to a BackgroundFetch that runs it off the window's thread. The fetch's progress is
 * re-emitted tagged with the add-on held in current_, and its end becomes a Finished signal. A
 * container add-on is kept only if its body parses as a resource container; the station list
 * accepts any body.
 */
#include "addons/addon_downloads.h"

#include "resources/runtime/resource_container.h"

namespace brisknot::addons {
namespace {

bool IsUsable(Addon addon, const QByteArray& body) {
  return !IsContainer(addon) || resources::ResourceContainer::FromBytes(body).has_value();
}

}  // namespace

AddonDownloads::AddonDownloads(std::string serverBase, platform::ProgramFolders folders, FetchLimits limits,
                               QObject* parent)
    : QObject(parent), serverBase_(std::move(serverBase)), folders_(std::move(folders)), limits_(limits) {
  connect(&fetch_, &BackgroundFetch::Progress, this,
          [this](qint64 received, qint64 total) { Q_EMIT Progress(current_, received, total); });
}

bool AddonDownloads::IsInstalled(Addon addon) const { return IsAddonPresent(addon, folders_); }

bool AddonDownloads::Start(Addon addon) {
  FetchRequest request{AddonUrl(serverBase_, addon), AddonTarget(addon, folders_), AddonBounds(addon, limits_),
                       [addon](const QByteArray& body) { return IsUsable(addon, body); }};
  const bool started = fetch_.Start(std::move(request), [this, addon](const FetchResult& result) {
    Q_EMIT Finished(addon, result.ok, QString::fromStdString(result.message));
  });
  // current_ changes only on a successful start, so a refused Start never retags the progress of
  // the download still running.
  if (started) current_ = addon;
  return started;
}

}  // namespace brisknot::addons
