#include "online/club/tests/club_server_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

extern char** environ;

namespace brisknot::club::testing {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(10);

std::filesystem::path NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "online_club_XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Reads from `fd` until a whole line is there or the time is up.
std::string FirstLine(int fd) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    pollfd watch{fd, POLLIN, 0};
    if (::poll(&watch, 1, 100) <= 0) continue;
    char chunk[256];
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace

ClubServerProcess::ClubServerProcess() : folder_(NewFolder()), data_dir_(folder_ / "data") {
  std::ofstream(folder_ / "club.conf") << "data_dir = " << data_dir_.string()
                                       << "\nhttp_port = 0\nrelay_port = 0\n"
                                       << "rated_match_min_ms = 0\n";  // tests settle a rated match at once
}

ClubServerProcess::~ClubServerProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool ClubServerProcess::Start() {
  int out[2];
  if (::pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string config = (folder_ / "club.conf").string();
  const char* argv[] = {BRISKNOT_SERVER_BINARY, "--config", config.c_str(), nullptr};
  const int spawned = ::posix_spawn(&pid_, BRISKNOT_SERVER_BINARY, &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) pid_ = -1;
  const std::string line = spawned == 0 ? FirstLine(out[0]) : "";
  ::close(out[0]);
  return std::sscanf(line.c_str(), "listening http=%d", &http_port_) == 1;
}

}  // namespace brisknot::club::testing
