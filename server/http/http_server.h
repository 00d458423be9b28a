#pragma once

#include <memory>
#include <string>

#include "server/services/service_context.h"

namespace brisknot::server {

// The HTTP side: the four services, the configuration and news pages, the
// address lookup, photos, downloads, music and the placeholder pages.
class HttpServer {
 public:
  explicit HttpServer(ServiceContext& context);
  ~HttpServer();

  // The bound port, or -1. Port 0 takes any free port.
  int Bind(const std::string& address, int port);
  // Serves until Stop.
  void Run();
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brisknot::server
