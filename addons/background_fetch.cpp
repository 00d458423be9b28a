/*
 * Runs FetchToFile on one std::thread per fetch and posts progress and the result back to this
 * object's thread as queued calls. busy_ is read and written only on that thread; stopping_ is the
 * flag the worker reads, through the progress callback, to abort when the owner is destroyed.
 */
#include "addons/background_fetch.h"

#include <QMetaObject>

#include <filesystem>
#include <system_error>

namespace brisknot::addons {

BackgroundFetch::~BackgroundFetch() {
  stopping_ = true;
  if (worker_.joinable()) worker_.join();
}

bool BackgroundFetch::Start(FetchRequest request, Done done) {
  if (busy_) return false;
  // An earlier worker may have posted its result without having exited yet; joining it lets
  // worker_ be reassigned.
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  std::error_code ignored;
  std::filesystem::create_directories(request.target.parent_path(), ignored);
  worker_ = std::thread([this, request = std::move(request), done = std::move(done)] {
    std::int64_t reported = -1;
    const auto progress = [this, &reported](std::int64_t received, std::int64_t total) {
      if (received != reported) {  // libcurl also calls while nothing moves
        reported = received;
        QMetaObject::invokeMethod(this, [this, received, total] { Q_EMIT Progress(received, total); },
                                  Qt::QueuedConnection);
      }
      // Returning false aborts the transfer once the destructor has set stopping_.
      return !stopping_.load();
    };
    const FetchResult result = FetchToFile(request, progress);
    QMetaObject::invokeMethod(
        this,
        [this, result, done] {
          busy_ = false;
          done(result);
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace brisknot::addons
