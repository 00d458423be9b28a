#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include <httplib.h>

#include "club_client.h"
#include "raw_connection.h"
#include "resident_memory.h"
#include "server_process.h"

namespace brisknot::server::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kHere = "127.0.0.1";
constexpr const char* kElsewhere = "127.0.0.2";
constexpr std::string_view kStatisticsRequest =
    "POST /statistics HTTP/1.1\r\nHost: club\r\nContent-Length: 7\r\nConnection: close\r\n\r\ngid=810";

std::unique_ptr<ServerProcess> StartedServer(const std::string& config) {
  auto server = std::make_unique<ServerProcess>(config);
  EXPECT_TRUE(server->Start());
  return server;
}

bool Answered(RawConnection connection) {
  return connection.Send(kStatisticsRequest) && connection.ReplyWithin(5s).value_or("").starts_with("HTTP/1.1 200");
}

// Sends each connection one more byte of an endless header line, a round
// every `pace`, until stopped.
class Drip {
 public:
  Drip(std::vector<RawConnection>& connections, std::chrono::milliseconds pace)
      : thread_([this, &connections, pace] {
          std::unique_lock lock(mutex_);
          while (!stop_) {
            lock.unlock();
            for (RawConnection& connection : connections) connection.Send("a");
            ++rounds_;
            lock.lock();
            stopping_.wait_for(lock, pace, [this] { return stop_; });
          }
        }) {}
  ~Drip() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    stopping_.notify_all();
    thread_.join();
  }
  int rounds() const { return rounds_; }

 private:
  std::mutex mutex_;
  std::condition_variable stopping_;
  bool stop_ = false;
  std::atomic<int> rounds_ = 0;
  std::thread thread_;
};

// A thousand connections each sending a byte now and then hold no thread:
// every normal request beside them is answered within the client's read
// time-out (a stalled server answers none), and they stay open (no cap, a
// long deadline) for the whole measurement. The latency printed is the
// figure to watch; the test does not time it.
TEST(SlowClientTest, ARequestIsAnsweredBesideAThousandDrippingConnections) {
  constexpr int kDripping = 1000;
  ASSERT_GE(RaiseOpenFileLimit(), kDripping + 100);  // in this process and the server alike
  const auto server = StartedServer("http_connections_per_address = 0\nhttp_request_deadline_ms = 600000");
  std::vector<RawConnection> dripping;
  for (int i = 0; i < kDripping; ++i) {
    dripping.emplace_back(server->http_port(), kHere);
    ASSERT_TRUE(dripping.back().Send("POST /games HTTP/1.1\r\nX-Slow: "));
  }
  Drip drip(dripping, 100ms);
  const auto deadline = Clock::now() + 10s;
  while (drip.rounds() < 2 && Clock::now() < deadline) std::this_thread::yield();
  ASSERT_GE(drip.rounds(), 2);

  std::vector<long long> latencies_us;
  for (int i = 0; i < 20; ++i) {
    const auto start = Clock::now();
    ASSERT_EQ(ClubClient(server->http_port()).Post("/statistics", "gid=810").value_or("-").front(), '$');
    latencies_us.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
  }
  std::sort(latencies_us.begin(), latencies_us.end());
  std::printf("beside %d dripping connections: median %.2f ms, slowest %.2f ms\n", kDripping,
              latencies_us[latencies_us.size() / 2] / 1000.0, latencies_us.back() / 1000.0);
  EXPECT_EQ(std::count_if(dripping.begin(), dripping.end(), [](RawConnection& c) { return c.ClosedWithin(0ms); }), 0);
}

struct DrippedPart {
  const char* name;
  std::string_view sent_at_once;
};

class DeadlineTest : public ::testing::TestWithParam<DrippedPart> {};

// Dripping resets no timer: the whole request, headers and body, has one
// deadline, and the connection is closed when it passes.
TEST_P(DeadlineTest, ARequestDrippedPastItsDeadlineIsCut) {
  const auto server = StartedServer("http_request_deadline_ms = 1000");
  RawConnection connection(server->http_port(), kHere);
  ASSERT_TRUE(connection.Send(GetParam().sent_at_once));
  const auto deadline = Clock::now() + 20s;
  bool closed = false;
  while (!closed && Clock::now() < deadline) closed = connection.ClosedWithin(100ms) || !connection.Send("a");
  EXPECT_TRUE(closed);
  // The server is still there for others.
  EXPECT_TRUE(Answered(RawConnection(server->http_port(), kHere)));
}

INSTANTIATE_TEST_SUITE_P(
    SlowClientTest, DeadlineTest,
    ::testing::Values(DrippedPart{"Headers", "POST /games HTTP/1.1\r\nX-Slow: "},
                      DrippedPart{"Body", "POST /games HTTP/1.1\r\nContent-Length: 8000\r\n\r\ngid=810&x="}),
    [](const ::testing::TestParamInfo<DrippedPart>& info) { return std::string(info.param.name); });

// One address holds at most its cap of connections; others are not touched
// by it, and a place comes free when a connection ends.
TEST(SlowClientTest, OneAddressHoldsAtMostItsCap) {
  const auto server = StartedServer("http_connections_per_address = 3\nhttp_request_deadline_ms = 60000");
  std::vector<RawConnection> held;
  for (int i = 0; i < 3; ++i) held.emplace_back(server->http_port(), kHere);
  ASSERT_TRUE(Answered(RawConnection(server->http_port(), kElsewhere)));
  RawConnection over(server->http_port(), kHere);
  EXPECT_TRUE(over.ClosedWithin(5s));

  held.pop_back();
  const auto deadline = Clock::now() + 5s;
  bool answered = false;
  while (!answered && Clock::now() < deadline) answered = Answered(RawConnection(server->http_port(), kHere));
  EXPECT_TRUE(answered);
}

struct ProxyCase {
  const char* name;
  const char* from;
  const char* real_ip;
  const char* seen;
};

class ProxyAddressTest : public ::testing::TestWithParam<ProxyCase> {};

// Behind a reverse proxy every connection comes from the proxy; only its
// X-Real-IP header, and only a well-formed one, names the player.
TEST_P(ProxyAddressTest, OnlyTheTrustedProxyNamesThePlayer) {
  const auto server = StartedServer("trusted_proxy = 127.0.0.1");
  RawConnection connection(server->http_port(), GetParam().from);
  const std::string real_ip = GetParam().real_ip;
  ASSERT_TRUE(connection.Send("GET /get_ip.php HTTP/1.1\r\nHost: club\r\nX-Real-IP: " + real_ip +
                              "\r\nConnection: close\r\n\r\n"));
  const std::string reply = connection.ReplyWithin(5s).value_or("");
  EXPECT_TRUE(reply.ends_with(std::string("\r\n\r\n") + GetParam().seen)) << reply;
}

INSTANTIATE_TEST_SUITE_P(
    HttpTransportTest, ProxyAddressTest,
    ::testing::Values(ProxyCase{"FromTheProxy", kHere, "203.0.113.7", "203.0.113.7"},
                      ProxyCase{"FromTheProxyMalformed", kHere, "203.0.113.7; drop", kHere},
                      ProxyCase{"FromAnyoneElse", kElsewhere, "203.0.113.7", kElsewhere}),
    [](const ::testing::TestParamInfo<ProxyCase>& info) { return std::string(info.param.name); });

// Bytes that differ from place to place, so a piece sent twice or out of
// order shows.
std::string NumberedBytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::minstd_rand random(7);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A file goes out from disk a piece at a time: whole, by ranges across the
// pieces, and as a HEAD request's length.
TEST(MusicFileTest, ALongFileArrivesWholeAndByRanges) {
  const auto server = StartedServer("");
  const std::string track = NumberedBytes(200'000);
  std::ofstream(server->data_dir() / "musik" / "Long~Track.mp3", std::ios::binary) << track;
  httplib::Client client("127.0.0.1", server->http_port());
  const auto whole = client.Get("/musik/Long~Track.mp3");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_TRUE(whole->body == track);
  const auto range = client.Get("/musik/Long~Track.mp3", {{"Range", "bytes=16000-150000"}});
  ASSERT_TRUE(range);
  EXPECT_EQ(range->status, 206);
  EXPECT_EQ(range->get_header_value("Content-Range"), "bytes 16000-150000/200000");
  EXPECT_TRUE(range->body == track.substr(16000, 134001));
  const auto head = client.Head("/musik/Long~Track.mp3");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->get_header_value("Content-Length"), "200000");
  EXPECT_TRUE(head->body.empty());
}

// Players that ask for a track and stop reading hold a piece of it each,
// not the track: the server's memory grows by less than one track for all
// of them together.
TEST(MusicFileTest, ClientsThatStopReadingHoldNoWholeFile) {
  constexpr std::size_t kTrackBytes = 16 << 20;
  constexpr int kClients = 16;
  const auto server = StartedServer("");
  std::ofstream(server->data_dir() / "musik" / "Big~Track.mp3", std::ios::binary) << std::string(kTrackBytes, 'x');
  const std::uint64_t before = ResidentBytes(server->pid());
  ASSERT_GT(before, 0u);
  std::vector<RawConnection> stalled;
  for (int i = 0; i < kClients; ++i) {
    RawConnection& connection = stalled.emplace_back(server->http_port(), kHere);
    ASSERT_TRUE(connection.Send("GET /musik/Big~Track.mp3 HTTP/1.1\r\nHost: club\r\n\r\n"));
    ASSERT_TRUE(connection.ReceiveFirst(1000, 5s).starts_with("HTTP/1.1 200")) << i;
  }
  const double grown = static_cast<double>(ResidentBytes(server->pid())) - static_cast<double>(before);
  std::printf("%d stalled clients of a %zu MB file: the server grew by %.1f MB\n", kClients, kTrackBytes >> 20,
              grown / 1048576.0);
  EXPECT_LT(grown, static_cast<double>(kTrackBytes));
}

// The stack limit of the processes this one starts while it lives (their
// threads get stacks of that size).
class ChildStackLimit {
 public:
  explicit ChildStackLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_STACK, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_STACK, &lowered);
  }
  ~ChildStackLimit() { ::setrlimit(RLIMIT_STACK, &saved_); }

 private:
  rlimit saved_{};
};

// Request paths are matched in one pass whatever their length: a long one
// once took a worker's stack and the whole server with it.
TEST(HttpTransportTest, ALongPathIsAnsweredOnASmallStack) {
  std::unique_ptr<ServerProcess> server;
  {
    const ChildStackLimit limit(4 << 20);
    server = StartedServer("");
  }
  RawConnection connection(server->http_port(), kHere);
  ASSERT_TRUE(connection.Send("GET /help/" + std::string(16000, 'a') + " HTTP/1.1\r\nConnection: close\r\n\r\n"));
  EXPECT_TRUE(connection.ReplyWithin(5s).value_or("").starts_with("HTTP/1.1 200")) << "the server fell over";
  EXPECT_TRUE(Answered(RawConnection(server->http_port(), kHere)));
}

}  // namespace
}  // namespace brisknot::server::testing
