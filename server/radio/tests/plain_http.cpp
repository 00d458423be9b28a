#include "server/radio/tests/plain_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brisknot::server::radio::testing {

PlainReply PlainGet(int port, const std::string& path, std::size_t want_bytes, std::chrono::milliseconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string all;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) {
    const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
      const auto headEnd = all.find("\r\n\r\n");
      if (headEnd != std::string::npos && all.size() - headEnd - 4 >= want_bytes) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      pollfd waiting{fd, POLLIN, 0};
      if (::poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
      const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      all.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  const auto headEnd = all.find("\r\n\r\n");
  if (headEnd == std::string::npos) return {all, {}};
  return {all.substr(0, headEnd + 2), all.substr(headEnd + 4)};
}

}  // namespace brisknot::server::radio::testing
