/*
 * Serves each accepted connection on its own thread. Each thread reads the request head and
 * records its first line, then either stays silent or floods a 200 reply until the caller hangs
 * up, the optional byte limit is reached or the club is destroyed. Connections are held by
 * unique_ptr, so the references handed to serving threads stay valid as the vector grows. mutex_
 * guards the vectors and each connection's request and open fields. Destruction stops accepting,
 * shuts every connection down so blocked sends and polls return, joins the serving threads, and
 * only then closes descriptors.
 */
#include "hostile_club.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "misbehaving_peer.h"

namespace brisknot::addons::testing {
namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;
constexpr int kTrickleStepMs = 100;

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // MSG_NOSIGNAL turns a send to a closed caller into an error return instead of SIGPIPE, so a
    // hang-up ends the loop.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The request's head, up to the blank line; its first line is kept.
std::string RequestLine(int fd) {
  std::string head;
  char buffer[4096];
  // Reads until the blank line, until 64 KiB of head, or until the caller closes or an error
  // occurs.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  return head.substr(0, head.find("\r\n"));
}

// True once the caller has hung up (or the club is stopping); waits at most `ms`.
bool HungUp(int fd, int ms) {
  pollfd watch{fd, POLLIN, 0};
  if (::poll(&watch, 1, ms) <= 0) return false;
  char byte;
  // A read of zero or an error means the caller closed; a byte read means it is still connected.
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

std::string Chunk(std::string_view body) {
  char size[32];
  // Chunked encoding gives sizes in hexadecimal: a 65536-byte body gives "10000", a one-byte
  // trickle gives "1".
  std::snprintf(size, sizeof size, "%zx\r\n", body.size());
  return size + std::string(body) + "\r\n";
}

}  // namespace

HostileClub::HostileClub(Reply reply, std::uint64_t limit) : reply_(reply), limit_(limit) {
  listener_ = BoundSocket(&port_);
  ::listen(listener_, 64);
  accepting_ = std::thread([this] { Accept(); });
}

HostileClub::~HostileClub() {
  stopping_ = true;
  ::shutdown(listener_, SHUT_RDWR);  // wakes the accepting thread
  // Joined before the lock is taken, so Accept can add no connection while the vectors are walked.
  accepting_.join();
  {
    const std::lock_guard lock(mutex_);
    for (const auto& connection : connections_) ::shutdown(connection->fd, SHUT_RDWR);
  }
  for (std::thread& thread : serving_) thread.join();
  // Closed only after every serving thread has exited, so no thread can use a descriptor number
  // the system reuses.
  for (const auto& connection : connections_) ::close(connection->fd);
  ::close(listener_);
}

int HostileClub::Requests(std::string_view part) const { return Count(part, false); }
int HostileClub::OpenRequests(std::string_view part) const { return Count(part, true); }

int HostileClub::Count(std::string_view part, bool openOnly) const {
  const std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& connection : connections_) {
    if ((connection->open || !openOnly) && connection->request.find(part) != std::string::npos) ++count;
  }
  return count;
}

void HostileClub::Accept() {
  while (!stopping_) {
    const int fd = ::accept(listener_, nullptr, nullptr);
    // accept fails once the listener has been shut down, which ends this thread.
    if (fd < 0) return;
    const std::lock_guard lock(mutex_);
    connections_.push_back(std::make_unique<Connection>(Connection{fd, {}}));
    // The raw pointer stays valid because its unique_ptr stays in connections_ until the club is
    // destroyed.
    serving_.emplace_back([this, connection = connections_.back().get()] { Serve(*connection); });
  }
}

void HostileClub::Serve(Connection& connection) {
  const std::string request = RequestLine(connection.fd);
  {
    const std::lock_guard lock(mutex_);
    connection.request = request;
  }
  if (reply_ == Reply::kSilence) {
    // Polls with no timeout; it returns when the caller hangs up, when shutdown wakes it, or when
    // stray data arrives, which just loops again.
    while (!stopping_ && !HungUp(connection.fd, -1)) {
    }
  } else {
    Flood(connection.fd);
  }
  ::shutdown(connection.fd, SHUT_RDWR);
  const std::lock_guard lock(mutex_);
  connection.open = false;
}

// The reply's head and then its body until the caller hangs up or the limit
// is reached (then ended as the head announced, or cut short).
void HostileClub::Flood(int fd) {
  const bool chunked = reply_ != Reply::kDeclared;
  const std::string head = chunked ? "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   : "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 17179869184\r\n\r\n";
  if (!SendAll(fd, head)) return;
  const std::string body(reply_ == Reply::kTrickle ? 1 : kPieceBytes, 'R');
  const std::string piece = chunked ? Chunk(body) : body;
  // sent_ is shared by all connections, so the limit caps the body bytes they send together.
  while (!stopping_ && (limit_ == 0 || sent_.load() < limit_)) {
    if (!SendAll(fd, piece)) return;
    sent_ += body.size();
    // Each trickled byte is followed by a 100 ms wait that ends early if the caller leaves.
    if (reply_ == Reply::kTrickle && HungUp(fd, kTrickleStepMs)) return;
  }
  // A chunked flood that reached the limit or was stopped ends its body properly; a declared one
  // just stops short of its length.
  if (chunked) SendAll(fd, "0\r\n\r\n");
}

}  // namespace brisknot::addons::testing
