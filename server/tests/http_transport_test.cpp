#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "club_client.h"
#include "raw_connection.h"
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

}  // namespace
}  // namespace brisknot::server::testing
