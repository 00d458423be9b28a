#include "settings/addon_download/addon_downloads.h"

#include <QMetaObject>

#include <filesystem>
#include <system_error>

#include "resources/runtime/resource_container.h"

namespace brisknot::addons {
namespace {

bool IsUsable(Addon addon, const QByteArray& body) {
  return !IsContainer(addon) || resources::ResourceContainer::FromBytes(body).has_value();
}

}  // namespace

AddonDownloads::AddonDownloads(ServerBase serverBase, platform::ProgramFolders folders, FetchLimits limits,
                               QObject* parent)
    : QObject(parent), serverBase_(std::move(serverBase)), folders_(std::move(folders)), limits_(limits) {}

AddonDownloads::AddonDownloads(const std::string& serverBase, platform::ProgramFolders folders, FetchLimits limits,
                               QObject* parent)
    : AddonDownloads([serverBase] { return serverBase; }, std::move(folders), limits, parent) {}

AddonDownloads::~AddonDownloads() { Join(); }

void AddonDownloads::Join() {
  if (worker_.joinable()) worker_.join();
}

bool AddonDownloads::IsInstalled(Addon addon) const { return IsAddonPresent(addon, folders_); }

bool AddonDownloads::Start(Addon addon) {
  if (busy_) return false;
  Join();
  busy_ = true;
  const std::filesystem::path target = AddonTarget(addon, folders_);
  std::error_code ignored;
  std::filesystem::create_directories(target.parent_path(), ignored);
  worker_ = std::thread([this, addon, target, url = AddonUrl(serverBase_(), addon), limits = limits_] {
    std::int64_t reported = -1;
    const auto progress = [this, addon, &reported](std::int64_t received, std::int64_t total) {
      if (received == reported) return;  // libcurl also calls while nothing moves
      reported = received;
      QMetaObject::invokeMethod(this, [this, addon, received, total] { Q_EMIT Progress(addon, received, total); },
                                Qt::QueuedConnection);
    };
    const FetchResult result =
        FetchToFile(url, target, limits, [addon](const QByteArray& body) { return IsUsable(addon, body); }, progress);
    QMetaObject::invokeMethod(
        this,
        [this, addon, result] {
          busy_ = false;
          Q_EMIT Finished(addon, result.ok, QString::fromStdString(result.message));
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace brisknot::addons
