#pragma once

#include <string>
#include <thread>

namespace brisknot::addons::testing {

// A loopback listener that misbehaves as a web server: it never answers, or
// it answers the first request with `reply` and hangs up.
class MisbehavingPeer {
 public:
  MisbehavingPeer();
  explicit MisbehavingPeer(std::string reply);
  ~MisbehavingPeer();
  MisbehavingPeer(const MisbehavingPeer&) = delete;

  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = -1;
  std::thread answering_;
};

// A socket bound to a free loopback port, not yet listening.
int BoundSocket(int* port);

// A loopback port that nobody listens on.
int ClosedPort();

}  // namespace brisknot::addons::testing
