#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace brisknot::server::testing {

// Where each new server keeps its club: SQLite in its data folder unless
// the test program installs another storage, made fresh for every server.
struct TestStorage {
  std::function<std::string()> create;           // the "storage" value for a new server
  std::function<void(const std::string&)> drop;  // once that server has stopped
};
void InstallTestStorage(TestStorage storage);

// The real brisknot-server on loopback, on ports the system picks, with its
// data in a fresh folder. Stopped (and the folder removed) on destruction.
class ServerProcess {
 public:
  // `extra_config`: more "key = value" lines for the configuration file.
  explicit ServerProcess(const std::string& extra_config = "");
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;

  // Starts the server on the same data folder; false when it did not report
  // its ports within a few seconds.
  bool Start();
  // Ends it at once, as a crash would.
  void Kill();

  int http_port() const { return http_port_; }
  int relay_port() const { return relay_port_; }
  pid_t pid() const { return pid_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }
  // The value of its "storage" key: "sqlite", or what the installed
  // TestStorage made for it.
  const std::string& storage() const { return storage_; }

 private:
  void Wait();

  std::filesystem::path root_;
  std::filesystem::path data_dir_;
  std::string storage_;
  pid_t pid_ = -1;
  int http_port_ = -1;
  int relay_port_ = -1;
};

}  // namespace brisknot::server::testing
