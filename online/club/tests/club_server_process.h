#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace brisknot::club::testing {

// brisknot-server on loopback with its data in a fresh folder, on an HTTP
// port the system picks; ended and its folder removed on destruction.
class ClubServerProcess {
 public:
  ClubServerProcess();
  ~ClubServerProcess();
  ClubServerProcess(const ClubServerProcess&) = delete;
  ClubServerProcess& operator=(const ClubServerProcess&) = delete;

  // False when it did not report its port in time.
  bool Start();
  int http_port() const { return http_port_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path data_dir_;
  pid_t pid_ = -1;
  int http_port_ = -1;
};

}  // namespace brisknot::club::testing
