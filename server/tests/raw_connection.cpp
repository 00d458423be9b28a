#include "raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace brisknot::server::testing {
namespace {

sockaddr_in Loopback(const std::string& address, int port) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
  return where;
}

}  // namespace

RawConnection::RawConnection(int port, const std::string& from) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) return;
  const sockaddr_in source = Loopback(from, 0);
  const sockaddr_in server = Loopback("127.0.0.1", port);
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(fd_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

RawConnection::RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

bool RawConnection::Send(std::string_view bytes) {
  return fd_ >= 0 && ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds wait) { return ReplyWithin(wait).has_value(); }

std::optional<std::string> RawConnection::ReplyWithin(std::chrono::milliseconds wait) {
  std::string reply;
  if (Receive(reply, SIZE_MAX, wait) == Ending::kTimeOut) return std::nullopt;
  return reply;
}

std::string RawConnection::ReceiveFirst(std::size_t count, std::chrono::milliseconds wait) {
  std::string received;
  Receive(received, count, wait);
  return received;
}

RawConnection::Ending RawConnection::Receive(std::string& into, std::size_t count, std::chrono::milliseconds wait) {
  if (fd_ < 0) return Ending::kClosed;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (into.size() < count) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd watch{fd_, POLLIN, 0};
    if (::poll(&watch, 1, static_cast<int>(std::max<long long>(0, left.count()))) <= 0) return Ending::kTimeOut;
    char chunk[4096];
    const ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, count - into.size()), 0);
    if (got <= 0) return Ending::kClosed;
    into.append(chunk, static_cast<std::size_t>(got));
  }
  return Ending::kEnough;
}

std::string PostFrom(int port, const std::string& from, const std::string& path, const std::string& body) {
  RawConnection connection(port, from);
  const std::string request = "POST " + path + " HTTP/1.1\r\nHost: club\r\nConnection: close\r\n" +
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  const auto reply = connection.Send(request) ? connection.ReplyWithin(std::chrono::seconds(10)) : std::nullopt;
  const auto body_start = reply ? reply->find("\r\n\r\n") : std::string::npos;
  if (!reply || !reply->starts_with("HTTP/1.1 200") || body_start == std::string::npos) return "<failed>";
  return reply->substr(body_start + 4);
}

long RaiseOpenFileLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  ::getrlimit(RLIMIT_NOFILE, &limit);
  return static_cast<long>(limit.rlim_cur);
}

}  // namespace brisknot::server::testing
