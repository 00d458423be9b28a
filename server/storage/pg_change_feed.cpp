#include "server/storage/pg_change_feed.h"

#include <libpq-fe.h>
#include <poll.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <memory>
#include <utility>

namespace brisknot::server::pg {
namespace {

using Clock = std::chrono::steady_clock;

// How long callers read the database directly after the feed failed to connect.
constexpr auto kRetryPause = std::chrono::seconds(1);
// How often the connection is read while no round trip does.
constexpr auto kDrainInterval = std::chrono::milliseconds(100);
// A database that does not answer a round trip within this is taken for lost.
constexpr int kAnswerTimeoutMs = 10000;
// A round trip begins this long after the one before, or as soon as a batch
// of callers waits for it: under load many callers share each.
constexpr auto kTripSpacing = std::chrono::milliseconds(1);

bool AwaitInput(pg_conn* conn) {
  pollfd socket{PQsocket(conn), POLLIN, 0};
  for (;;) {
    const int ready = poll(&socket, 1, kAnswerTimeoutMs);
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

}  // namespace

ChangeFeed::ChangeFeed(std::string conninfo, int batch, int threads, Heard heard)
    : conninfo_(std::move(conninfo)),
      batch_(static_cast<std::size_t>(std::max(1, batch))),
      threads_(static_cast<std::size_t>(std::max(1, threads))),
      heard_(std::move(heard)) {
  thread_ = std::thread([this] { Run(); });
  pthread_setname_np(thread_.native_handle(), "change-feed");
}

ChangeFeed::~ChangeFeed() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  PQfinish(conn_);
}

void ChangeFeed::AfterCatchUp(Then then) { Wait(std::move(then), false); }

void ChangeFeed::Wait(Then then, bool blocking) {
  std::unique_lock lock(mutex_);
  if (stopping_ || Clock::now() < retry_after_) {
    lock.unlock();
    return then(false);
  }
  waiting_.push_back(std::move(then));
  blocked_ += blocking ? 1 : 0;
  // The thread waits for a first caller, then for a batch of them: no
  // other caller needs to wake it.
  if (waiting_.size() == 1 || waiting_.size() == batch_ || (blocking && blocked_ == threads_)) wake_.notify_one();
}

bool ChangeFeed::CatchUp() {
  // Shared, as the feed's thread may still be in set_value when get returns.
  auto caught_up = std::make_shared<std::promise<bool>>();
  auto current = caught_up->get_future();
  Wait([caught_up](bool answered) { caught_up->set_value(answered); }, true);
  return current.get();
}

void ChangeFeed::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (waiting_.empty()) {
      if (!wake_.wait_for(lock, kDrainInterval, [&] { return stopping_ || !waiting_.empty(); })) {
        lock.unlock();
        Drain();
        lock.lock();
      }
      continue;
    }
    // Under load the callers of a little while share one round trip.
    wake_.wait_until(lock, last_trip_ + kTripSpacing,
                     [&] { return stopping_ || waiting_.size() >= batch_ || blocked_ >= threads_; });
    if (stopping_) break;
    std::vector<Then> callers = std::exchange(waiting_, {});
    blocked_ = 0;
    last_trip_ = Clock::now();
    lock.unlock();
    const Trip outcome = RoundTrip();
    if (outcome == Trip::Unreachable) {
      std::lock_guard retry(mutex_);
      retry_after_ = Clock::now() + kRetryPause;
    }
    for (Then& then : callers) then(outcome == Trip::Answered);
    lock.lock();
  }
  std::vector<Then> callers = std::exchange(waiting_, {});
  lock.unlock();
  for (Then& then : callers) then(false);
}

ChangeFeed::Trip ChangeFeed::RoundTrip() {
  if (!conn_ && !Connect()) return Trip::Unreachable;
  bool answered = false;
  if (PQsendQuery(conn_, "") == 1) {
    while (!answered && AwaitInput(conn_) && Receive(answered)) {
    }
  }
  if (!answered) Lose();
  return answered ? Trip::Answered : Trip::Lost;
}

void ChangeFeed::Drain() {
  bool answered = false;
  if (conn_ && !Receive(answered)) Lose();
}

bool ChangeFeed::Connect() {
  conn_ = PQconnectdb(conninfo_.c_str());
  bool listening = PQstatus(conn_) == CONNECTION_OK;
  // Nicks in the announcements are Windows-1251 bytes, as the club keeps them.
  listening = listening && PQsetClientEncoding(conn_, "WIN1251") == 0;
  if (listening) {
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    pg_result* result = PQexec(conn_, (std::string("LISTEN ") + kChangesChannel).c_str());
    listening = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
  }
  if (!listening) {
    PQfinish(conn_);
    conn_ = nullptr;
    return false;
  }
  // Whatever changed before is unknown.
  heard_("");
  return true;
}

void ChangeFeed::Lose() {
  PQfinish(conn_);
  conn_ = nullptr;
  heard_("");
}

bool ChangeFeed::Receive(bool& answered) {
  if (PQconsumeInput(conn_) != 1) return false;
  while (!PQisBusy(conn_)) {
    pg_result* result = PQgetResult(conn_);
    if (!result) {
      answered = true;
      break;
    }
    PQclear(result);
  }
  while (PGnotify* notification = PQnotifies(conn_)) {
    heard_(notification->extra);
    PQfreemem(notification);
  }
  return PQstatus(conn_) == CONNECTION_OK;
}

}  // namespace brisknot::server::pg
