#include "online/club/window_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <future>
#include <thread>

#include "platform/cursors/animated_cursor.h"

namespace brisknot::club {
namespace {

constexpr auto kPaintStep = std::chrono::milliseconds(15);

class WaitCursor {
 public:
  explicit WaitCursor(platform::AnimatedCursor* cursor) {
    QGuiApplication::setOverrideCursor(cursor ? cursor->Current() : QCursor(Qt::WaitCursor));
  }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

Exchange WindowRunner::Run(const std::function<Exchange()>& exchange) {
  std::packaged_task<Exchange()> task(exchange);
  std::future<Exchange> result = task.get_future();
  std::thread worker(std::move(task));
  {
    const WaitCursor cursor(wait_cursor_);
    while (result.wait_for(kPaintStep) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  }
  worker.join();
  return result.get();
}

}  // namespace brisknot::club
