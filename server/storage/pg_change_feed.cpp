#include "server/storage/pg_change_feed.h"

#include <libpq-fe.h>
#include <poll.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>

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

ChangeFeed::ChangeFeed(std::string conninfo, int batch, Heard heard)
    : conninfo_(std::move(conninfo)), batch_(std::max(1, batch)), heard_(std::move(heard)) {
  drainer_ = std::thread([this] { DrainWhileIdle(); });
  pthread_setname_np(drainer_.native_handle(), "change-feed");
}

ChangeFeed::~ChangeFeed() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  gathered_.notify_all();
  drainer_.join();
  PQfinish(conn_);
}

bool ChangeFeed::CatchUp() {
  std::unique_lock lock(mutex_);
  if (Clock::now() < retry_after_) return false;
  const std::uint64_t wanted = started_ + 1;
  if (++waiting_ == batch_) gathered_.notify_one();
  while (done_ < wanted && failed_ < wanted) {
    if (leading_) {
      answered_.wait(lock);
      continue;
    }
    leading_ = true;
    // Under load the callers of a little while share one round trip.
    gathered_.wait_until(lock, last_trip_ + kTripSpacing, [&] { return stopping_ || waiting_ >= batch_; });
    const std::uint64_t trip = ++started_;
    waiting_ = 0;
    last_trip_ = Clock::now();
    lock.unlock();
    const Trip outcome = RoundTrip();
    lock.lock();
    leading_ = false;
    last_end_ = Clock::now();
    (outcome == Trip::Answered ? done_ : failed_) = trip;
    if (outcome == Trip::Unreachable) retry_after_ = last_end_ + kRetryPause;
    answered_.notify_all();
  }
  return done_ >= wanted;
}

ChangeFeed::Trip ChangeFeed::RoundTrip() {
  std::lock_guard connection(connection_mutex_);
  if (!conn_ && !Connect()) return Trip::Unreachable;
  bool answered = false;
  if (PQsendQuery(conn_, "") == 1) {
    while (!answered && AwaitInput(conn_) && Receive(answered)) {
    }
  }
  if (!answered) Lose();
  return answered ? Trip::Answered : Trip::Lost;
}

void ChangeFeed::DrainWhileIdle() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    stop_.wait_for(lock, kDrainInterval);
    if (stopping_ || leading_ || Clock::now() - last_end_ < kDrainInterval) continue;
    lock.unlock();
    {
      std::lock_guard connection(connection_mutex_);
      bool answered = false;
      if (conn_ && !Receive(answered)) Lose();
    }
    lock.lock();
  }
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
