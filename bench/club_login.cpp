// The wall time of a log-in on loopback: the account's log-in (the account
// read, then the member count and the profile) against a club server in this
// process, once waited for on this thread and once as a window waits for it
// (the exchange on a worker thread, the window thread painting meanwhile).
// Run it on a display (xvfb-run -a): the offscreen platform alone spends
// milliseconds on every change of the wait cursor.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "online/account/account.h"
#include "online/club/tests/sample_member.h"
#include "online/club/window_wait.h"
#include "server/club_server.h"

namespace {

using namespace brisknot;

constexpr const char* kNick = "Bench";
constexpr const char* kPassword = "secret1";

server::ClubServer& Club() {
  static server::ClubServer club = [] {
    server::ServerConfig config;
    config.data_dir = std::filesystem::temp_directory_path() / "club_login_bench";
    std::filesystem::remove_all(config.data_dir);
    config.http_port = 0;
    config.relay_port = 0;
    return server::ClubServer(config);
  }();
  return club;
}

club::ClubAddresses Addresses() {
  return *club::AddressesOf("http://127.0.0.1:" + std::to_string(Club().http_port()));
}

void JoinTheClub() {
  club::DirectRunner runner;
  club::ClubLink link(Addresses(), &runner);
  account::Account account(link, std::filesystem::temp_directory_path());
  account.user() = club::testing::SampleMember(kNick, kPassword);
  account.Create(false);
}

void LogIn(benchmark::State& state, club::RequestRunner& runner) {
  club::ClubLink link(Addresses(), &runner);
  account::Account account(link, std::filesystem::temp_directory_path());
  for (auto _ : state) {
    if (!account.LogIn(kNick, kPassword)) state.SkipWithError("the club refused the log-in");
    account.LogOut();
  }
}

void BM_LogInWaitedOnThisThread(benchmark::State& state) {
  club::DirectRunner runner;
  LogIn(state, runner);
}
BENCHMARK(BM_LogInWaitedOnThisThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LogInAsTheWindowWaits(benchmark::State& state) {
  club::WindowRunner runner;
  LogIn(state, runner);
}
BENCHMARK(BM_LogInAsTheWindowWaits)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (!Club().Start()) return 1;
  JoinTheClub();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Club().Stop();
  return 0;
}
