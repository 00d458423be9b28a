#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct pg_conn;

namespace brisknot::server::pg {

// The channel on which a write others keep copies of announces itself when
// it commits (pg_notify in the same transaction).
inline constexpr const char* kChangesChannel = "brisknot_changes";

// Hears every instance's changes on a connection of its own, read by a
// thread of its own. A copy kept in memory may be served only once the feed
// has caught up after the read was asked for: by then every change
// committed before has been heard, so a write answered through any
// instance is seen through this one at once.
class ChangeFeed {
 public:
  // `heard(change)`: what a writer announced; `heard("")`: changes may have
  // been missed (the connection was lost or is new), every copy is stale.
  using Heard = std::function<void(std::string_view change)>;
  // `current`: false while the database cannot be reached, when nothing
  // kept may be served.
  using Then = std::function<void(bool current)>;
  // A round trip starts without waiting a little for more callers once
  // `batch` callers wait, or `threads` callers of CatchUp (every thread
  // that calls it, when they are all blocked).
  ChangeFeed(std::string conninfo, int batch, int threads, Heard heard);
  ChangeFeed(const ChangeFeed&) = delete;
  ~ChangeFeed();

  // Calls `then` after one round trip on the feed's connection that begins
  // after this call; callers at the same time share it. `then` runs on the
  // feed's thread (on the caller's when the database is known to be away)
  // and must not wait.
  void AfterCatchUp(Then then);
  // The same, waiting for it: whether the feed caught up.
  bool CatchUp();

 private:
  // One empty query and its answer; PostgreSQL sends the notifications of
  // every commit before it ahead of the answer.
  enum class Trip { Answered, Lost, Unreachable };
  Trip RoundTrip();
  // The feed's thread: round trips while callers wait, and now and then
  // while none do, a read of what arrived, so that notifications do not
  // pile up in the connection.
  void Run();
  void Drain();
  bool Connect();
  // The connection broke: every copy is stale.
  void Lose();
  // Reads what arrived; false when the connection is lost.
  bool Receive(bool& answered);
  void Wait(Then then, bool blocking);

  const std::string conninfo_;
  const std::size_t batch_, threads_;
  const Heard heard_;
  pg_conn* conn_ = nullptr;  // the feed's thread's alone

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Then> waiting_;  // for the round trip not begun yet
  std::size_t blocked_ = 0;    // of them, the callers of CatchUp
  bool stopping_ = false;
  std::chrono::steady_clock::time_point last_trip_{};  // when the latest round trip began
  // After a failed connect callers do not wait for another until then.
  std::chrono::steady_clock::time_point retry_after_{};
  std::thread thread_;
};

}  // namespace brisknot::server::pg
