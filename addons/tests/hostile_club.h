#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace brisknot::addons::testing {

// A loopback web server that answers every request, on as many connections
// as come, in one hostile way: it never answers, or it sends a reply whose
// body does not end until the caller hangs up.
class HostileClub {
 public:
  enum class Reply {
    kSilence,    // reads the request and never answers
    kChunked,    // status 200, chunked: announces no size
    kDeclared,   // status 200 announcing 16 GiB
    kTrickle,    // status 200, chunked, one byte every 100 ms
  };

  // `limit` (0: none) ends a flood properly after that many body bytes, so a
  // caller without bounds still comes to an end.
  explicit HostileClub(Reply reply, std::uint64_t limit = 0);
  ~HostileClub();
  HostileClub(const HostileClub&) = delete;
  HostileClub& operator=(const HostileClub&) = delete;

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Body bytes sent so far on all connections.
  std::uint64_t sent() const { return sent_.load(); }
  // Requests whose first line holds `part`: all, and those whose caller has
  // not hung up.
  int Requests(std::string_view part) const;
  int OpenRequests(std::string_view part) const;

 private:
  struct Connection {
    int fd;
    std::string request;  // its first line once read
    bool open = true;
  };

  void Accept();
  void Serve(Connection& connection);
  void Flood(int fd);
  int Count(std::string_view part, bool openOnly) const;

  const Reply reply_;
  const std::uint64_t limit_;
  int listener_ = -1;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<std::uint64_t> sent_{0};
  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> connections_;
  std::vector<std::thread> serving_;
  std::thread accepting_;
};

}  // namespace brisknot::addons::testing
