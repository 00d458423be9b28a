/*
 * Runs the real server binary as a child process for tests. The constructor makes a randomly named
 * temporary folder, asks the installed TestStorage (or falls back to "sqlite") for the storage
 * value and writes the configuration file. Start forks and execs the binary with stdout piped
 * back, waits up to five seconds for its first line and reads both ports from it. The destructor
 * ends the process with SIGTERM, reaps it, removes the folder and drops a storage the installed
 * TestStorage made; Kill uses SIGKILL instead.
 */
#include "server_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

namespace brisknot::server::testing {
namespace {

constexpr int kStartDeadlineMs = 5000;

std::filesystem::path FreshFolder() {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() / ("brisknot-server-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  return folder;
}

constexpr const char* kSqlite = "sqlite";

TestStorage& Installed() {
  // A function-local static is built on first use, so InstallTestStorage works no matter how
  // static objects are initialized.
  static TestStorage storage;
  return storage;
}

// Without an installed create function every server gets "sqlite".
std::string NewStorage() { return Installed().create ? Installed().create() : kSqlite; }

}  // namespace

void InstallTestStorage(TestStorage storage) { Installed() = std::move(storage); }

ServerProcess::ServerProcess(const std::string& extra_config)
    : root_(FreshFolder()), data_dir_(root_ / "data"), storage_(NewStorage()) {
  std::ofstream config(root_ / "server.conf");
  // Port 0 lets the system choose; the real ports come back in the server's first output line. The
  // extra lines are written after these defaults.
  config << "data_dir = " << data_dir_.string() << "\nhttp_port = 0\nrelay_port = 0\nhttp_threads = 16\n"
         << "rated_match_min_ms = 0\n"  // tests settle a rated match at once
         << "storage = " << storage_ << "\n" << extra_config << "\n";
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Reaping the child leaves no zombie and resets pid_.
    Wait();
  }
  std::error_code error;
  std::filesystem::remove_all(root_, error);
  // Only a storage that the installed create function made is handed to drop.
  if (storage_ != kSqlite && Installed().drop) Installed().drop(storage_);
}

bool ServerProcess::Start() {
  int out[2];
  if (::pipe(out) != 0) return false;
  pid_ = ::fork();
  // In the child, stdout goes to the pipe's write end; 127 is the exit status if exec fails.
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    const std::string config = (root_ / "server.conf").string();
    ::execl(BRISKNOT_SERVER_BINARY, "brisknot-server", "--config", config.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartDeadlineMs);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd watch{out[0], POLLIN, 0};
    // Polling in 100 ms steps lets the deadline be checked even while the child prints nothing.
    if (::poll(&watch, 1, 100) <= 0) continue;
    char chunk[256];
    const ssize_t got = ::read(out[0], chunk, sizeof chunk);
    if (got <= 0) break;
    line.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  // For "listening http=41234 relay=41235" both ports are set and true is returned; with fewer
  // than two matches the result is false.
  return std::sscanf(line.c_str(), "listening http=%d relay=%d", &http_port_, &relay_port_) == 2;
}

void ServerProcess::Kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  Wait();
}

void ServerProcess::Wait() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

}  // namespace brisknot::server::testing
