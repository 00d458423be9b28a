// brisknot-server: hosts a Brisknot online club.

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>

#include "server/club_server.h"

namespace {

constexpr const char* kUsage = R"(Usage: brisknot-server [--config FILE] [--print-urls] [--help]

Hosts a Brisknot online club: the account, games, statistics and tournament
services over HTTP, the remote configuration and news pages, photos, add-on
downloads and music, and the tournament relay on ten TCP ports.

  --config FILE   read the configuration from FILE (default: none; every
                  setting has a default that serves a club on 127.0.0.1)
  --print-urls    print the service addresses of the configuration and exit
  --help          show this text and exit

Once listening, one line "listening http=PORT relay=PORT" is printed.
SIGINT or SIGTERM stops the server; it may also be killed at any moment:
everything it answered "ok" to is on disk.
)";

// Each open connection takes a descriptor; the soft limit (often 1024) is
// far below what the event-driven HTTP side can hold.
void RaiseOpenFileLimit() {
  rlimit limit{};
  // The limit is left alone when it cannot be read or is already at the hard maximum, and a
  // failing setrlimit is ignored.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brisknot::server;
  std::string config_file;
  bool print_urls = false;
  // Arguments are handled in order: the first unknown one exits with 2, and "--help" exits at once
  // when reached; "--config" as the last argument, with no file after it, counts as unknown.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--print-urls") {
      print_urls = true;
    } else if (argument == "--config" && i + 1 < argc) {
      config_file = argv[++i];
    } else {
      std::cerr << "brisknot-server: unknown argument " << argument << "\n" << kUsage;
      return 2;
    }
  }
  // Without --config nothing is read from disk; the configuration is parsed from empty text.
  const LoadedConfig loaded = config_file.empty() ? ParseConfig("") : LoadConfigFile(config_file);
  if (!loaded.config) {
    std::cerr << "brisknot-server: " << config_file << ": " << loaded.error << "\n";
    return 2;
  }
  const ServerConfig& config = *loaded.config;
  if (print_urls) {
    // Prints the addresses for the configured ports, before anything is bound.
    for (const std::string& line : ServiceUrls(config, config.http_port, config.relay_port)) std::cout << line << "\n";
    return 0;
  }

  // The signals are taken by this thread alone, so the servers' threads
  // (which inherit the mask) never see them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // The mask must be set before ClubServer starts any thread, since only threads created
  // afterwards inherit it; sigwait below then takes the signals synchronously.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  // Writing to a connection the peer has closed then returns an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  RaiseOpenFileLimit();

  ClubServer server(config);
  if (!server.Start()) return 1;
  // std::endl flushes, so the line is out before the main thread blocks in sigwait.
  std::cout << "listening http=" << server.http_port() << " relay=" << server.relay_port() << std::endl;
  int received = 0;
  // Returns on the first SIGINT or SIGTERM; which one arrived is not used.
  sigwait(&stop_signals, &received);
  server.Stop();
  return 0;
}
