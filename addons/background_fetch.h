#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

#include "addons/addon_fetch.h"

namespace brisknot::addons {

// Runs one FetchToFile at a time on a worker thread, so the window keeps
// painting and never waits for a club; progress and the end are told on the
// thread this object lives on.
class BackgroundFetch : public QObject {
  Q_OBJECT

 public:
  using Done = std::function<void(const FetchResult&)>;

  explicit BackgroundFetch(QObject* parent = nullptr) : QObject(parent) {}
  // Stops a fetch under way (nothing of it is kept) and waits for its thread.
  ~BackgroundFetch() override;

  bool IsBusy() const { return busy_; }
  // False (and nothing started) while another fetch runs.
  bool Start(FetchRequest request, Done done);

 Q_SIGNALS:
  void Progress(qint64 received, qint64 total);

 private:
  std::thread worker_;
  std::atomic<bool> stopping_{false};
  bool busy_ = false;
};

}  // namespace brisknot::addons
