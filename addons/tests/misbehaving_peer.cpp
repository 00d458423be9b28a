/*
 * Provides loopback sockets for failure tests: a listener that never accepts, a listener that
 * answers one connection with a fixed reply, and a port where nothing listens. Binding port 0 lets
 * the system pick a free port, which getsockname reads back.
 */
#include "misbehaving_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brisknot::addons::testing {

int BoundSocket(int* port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return fd;
}

// The kernel completes the connection; nobody ever reads or writes.
MisbehavingPeer::MisbehavingPeer() {
  listener_ = BoundSocket(&port_);
  ::listen(listener_, 4);
}

MisbehavingPeer::MisbehavingPeer(std::string reply) : MisbehavingPeer() {
  answering_ = std::thread([this, reply = std::move(reply)] {
    pollfd watch{listener_, POLLIN, 0};
    // Waits up to 20 s for one caller; shutting the listener down in the destructor also ends the
    // wait.
    if (::poll(&watch, 1, 20000) <= 0) return;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) return;
    char request[4096];
    (void)::recv(connection, request, sizeof request, 0);
    (void)::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(connection);
  });
}

MisbehavingPeer::~MisbehavingPeer() {
  ::shutdown(listener_, SHUT_RDWR);  // wakes the answering thread's poll
  if (answering_.joinable()) answering_.join();
  ::close(listener_);
}

// Binds and closes at once, leaving a port that refuses connections until something else takes it.
int ClosedPort() {
  int port = -1;
  ::close(BoundSocket(&port));
  return port;
}

}  // namespace brisknot::addons::testing
