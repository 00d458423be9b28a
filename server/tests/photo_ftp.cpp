#include "server/tests/photo_ftp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace brisknot::server::testing {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_port = htons(static_cast<std::uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &where.sin_addr);
  return where;
}

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where = Loopback(0);
  ::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
  socklen_t length = sizeof where;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
  ::close(fd);
  return ntohs(where.sin_port);
}

bool Accepts(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in where = Loopback(port);
  const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
  ::close(fd);
  return connected;
}

}  // namespace

PhotoFtp::PhotoFtp(const std::filesystem::path& photo_dir) : port_(FreePort()) {
  const std::string dir = photo_dir.string(), port = std::to_string(port_);
  const std::string low = std::to_string(40000 + port_ % 20000), high = std::to_string(40009 + port_ % 20000);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execl(BRISKNOT_FTP_SCRIPT, BRISKNOT_FTP_SCRIPT, dir.c_str(), port.c_str(), low.c_str(), high.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (pid_ > 0 && !(started_ = Accepts(port_)) && std::chrono::steady_clock::now() < deadline) {
    ::poll(nullptr, 0, 20);
  }
}

PhotoFtp::~PhotoFtp() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string PhotoFtp::folder() const { return "ftp://127.0.0.1:" + std::to_string(port_) + "/photos/"; }

}  // namespace brisknot::server::testing
