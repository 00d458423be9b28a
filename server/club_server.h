#pragma once

#include <memory>

#include "server/config/server_config.h"

namespace brisknot::server {

// The whole club: storage, the HTTP services and the relay, each server on
// its own thread.
class ClubServer {
 public:
  explicit ClubServer(const ServerConfig& config);
  ~ClubServer();

  // Opens the data folder and binds the ports; false with a reason on stderr.
  bool Start();
  int http_port() const;
  int relay_port() const;
  // Stops both servers and waits for their threads.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisknot::server
