#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct pg_conn;

namespace brisknot::server::pg {

// The channel on which a write others keep copies of announces itself when
// it commits (pg_notify in the same transaction).
inline constexpr const char* kChangesChannel = "brisknot_changes";

// Hears every instance's changes on a connection of its own. A copy kept
// in memory may be served only after CatchUp: by then every change
// committed before the call has been heard, so a write answered through any
// instance is seen through this one at once.
class ChangeFeed {
 public:
  // `heard(change)`: what a writer announced; `heard("")`: changes may have
  // been missed (the connection was lost or is new), every copy is stale.
  using Heard = std::function<void(std::string_view change)>;
  // `batch`: how many callers at once make it worth starting a round trip
  // without waiting a little for more.
  ChangeFeed(std::string conninfo, int batch, Heard heard);
  ChangeFeed(const ChangeFeed&) = delete;
  ~ChangeFeed();

  // Waits for one round trip on the feed's connection that begins after the
  // call; callers at the same time share it, and the first of them makes
  // it on its own thread. False while the database cannot be reached: then
  // nothing kept may be served.
  bool CatchUp();

 private:
  // One empty query and its answer; PostgreSQL sends the notifications of
  // every commit before it ahead of the answer.
  enum class Trip { Answered, Lost, Unreachable };
  Trip RoundTrip();
  // Reads what arrived without waiting, now and then while no round trip
  // does, so that notifications do not pile up in the connection.
  void DrainWhileIdle();
  bool Connect();
  // The connection broke: every copy is stale.
  void Lose();
  // Reads what arrived; false when the connection is lost.
  bool Receive(bool& answered);

  const std::string conninfo_;
  const int batch_;
  const Heard heard_;

  std::mutex connection_mutex_;  // held by whoever uses conn_
  pg_conn* conn_ = nullptr;

  std::mutex mutex_;
  std::condition_variable answered_, gathered_;
  // Round trips are numbered; one is under way while `leading_`.
  std::uint64_t started_ = 0, done_ = 0, failed_ = 0;
  bool leading_ = false;
  int waiting_ = 0;  // callers for the round trip not begun yet
  bool stopping_ = false;
  std::chrono::steady_clock::time_point last_trip_{}, last_end_{};  // when the latest round trip began, ended
  // After a failed connect callers do not wait for another until then.
  std::chrono::steady_clock::time_point retry_after_{};
  std::condition_variable stop_;
  std::thread drainer_;
};

}  // namespace brisknot::server::pg
