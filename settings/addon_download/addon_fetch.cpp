#include "settings/addon_download/addon_fetch.h"

#include <curl/curl.h>

#include <QSaveFile>
#include <QString>

#include <memory>

namespace brisknot::addons {
namespace {

struct Transfer {
  QSaveFile file;
  QByteArray body;
  const FetchProgress* progress = nullptr;
  bool writeFailed = false;

  explicit Transfer(const std::filesystem::path& target) : file(QString::fromStdString(target.string())) {}
};

size_t WriteChunk(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const auto length = static_cast<qint64>(size * count);
  if (transfer.file.write(data, length) != length) {
    transfer.writeFailed = true;
    return 0;  // ends the transfer
  }
  transfer.body.append(data, length);
  return size * count;
}

int ReportProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(context);
  if (*transfer.progress) (*transfer.progress)(received, total);
  return 0;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

FetchResult FetchToFile(const std::string& url, const std::filesystem::path& target, const FetchLimits& limits,
                        const std::function<bool(const QByteArray&)>& accept, const FetchProgress& progress) {
  Transfer transfer(target);
  transfer.progress = &progress;
  // The temporary file is only renamed over the target by commit().
  transfer.file.setDirectWriteFallback(false);
  if (!transfer.file.open(QIODevice::WriteOnly)) {
    return {false, "cannot write " + target.parent_path().string() + ": " + transfer.file.errorString().toStdString()};
  }
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return {false, "cannot start a transfer"};
  CURL* handle = curl.get();
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
  // Stalled: under one byte a second for the whole stall time.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>((limits.stall.count() + 999) / 1000));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteChunk);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, ReportProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl_easy_perform(handle);
  if (transfer.writeFailed) return {false, "cannot write " + target.string()};
  if (code != CURLE_OK) return {false, error[0] ? std::string(error) : std::string(curl_easy_strerror(code))};
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return {false, "the server answered " + std::to_string(status)};
  if (transfer.body.isEmpty()) return {false, "the server sent nothing"};
  if (!accept(transfer.body)) return {false, "the file received is damaged"};
  if (!transfer.file.commit()) return {false, "cannot write " + target.string()};
  return {true, {}};
}

}  // namespace brisknot::addons
