#include <gtest/gtest.h>

#include <string>

#include "raw_connection.h"
#include "server_process.h"

namespace brisknot::server::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kProxy = "127.0.0.1";
constexpr const char* kElsewhere = "127.0.0.2";
constexpr const char* kPlayer = "203.0.113.7";
const std::string kTextHeader = "PROXY TCP4 203.0.113.7 127.0.0.1 40000 8090\r\n";
// With an X-Real-IP of the player's own, which a bare TCP proxy passes on.
const std::string kAddressRequest = "GET /get_ip.php HTTP/1.1\r\nHost: club\r\nX-Real-IP: 198.51.100.9\r\n";
const std::string kLastRequest = kAddressRequest + "Connection: close\r\n\r\n";

// Version 2 for IPv4, `command` 1 forwarding a player, 0 the balancer's own.
std::string BinaryHeader(char command) {
  const std::string addresses("\xCB\x00\x71\x07\x7F\x00\x00\x01\x9C\x40\x1F\x9A", 12);  // 203.0.113.7
  return std::string("\r\n\r\n\0\r\nQUIT\n", 12) + static_cast<char>(0x20 | command) + "\x11" + std::string(1, '\0') +
         static_cast<char>(addresses.size()) + addresses;
}

enum class Outcome { kAnswered, kRefused, kClosedSilently };

struct ProxyProtocolCase {
  const char* name;
  const char* from;
  std::string bytes;
  Outcome outcome;
  const char* address;  // the one /get_ip.php answers, when answered
};

class ProxyProtocolTest : public ::testing::TestWithParam<ProxyProtocolCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()); }

  // Everything the server sends until it closes.
  std::string ReplyTo(const char* from, const std::string& bytes) {
    RawConnection connection(server_.http_port(), from);
    EXPECT_TRUE(connection.Send(bytes));
    return connection.ReplyWithin(5s).value_or("<still open>");
  }

  ServerProcess server_{"trusted_proxy = 127.0.0.1\nproxy_protocol = yes\nhttp_request_deadline_ms = 300"};
};

// Only the trusted proxy names the player, only in a well-formed header;
// a malformed, endless or unfinished header ends the connection unanswered.
TEST_P(ProxyProtocolTest, OnlyAWellFormedHeaderFromTheProxyNamesThePlayer) {
  const std::string reply = ReplyTo(GetParam().from, GetParam().bytes);
  switch (GetParam().outcome) {
    case Outcome::kAnswered:
      EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
      EXPECT_TRUE(reply.ends_with(std::string("\r\n\r\n") + GetParam().address)) << reply;
      break;
    case Outcome::kRefused:
      EXPECT_TRUE(reply.starts_with("HTTP/1.1 400")) << reply;
      EXPECT_EQ(reply.find(kPlayer), std::string::npos) << reply;
      break;
    case Outcome::kClosedSilently:
      EXPECT_EQ(reply, "");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HttpTransportTest, ProxyProtocolTest,
    ::testing::Values(
        ProxyProtocolCase{"TextHeader", kProxy, kTextHeader + kLastRequest, Outcome::kAnswered, kPlayer},
        ProxyProtocolCase{"BinaryHeader", kProxy, BinaryHeader(1) + kLastRequest, Outcome::kAnswered, kPlayer},
        ProxyProtocolCase{"HealthCheck", kProxy, BinaryHeader(0) + kLastRequest, Outcome::kAnswered, kProxy},
        ProxyProtocolCase{"PlainFromElsewhere", kElsewhere, kLastRequest, Outcome::kAnswered, kElsewhere},
        ProxyProtocolCase{"HeaderFromElsewhere", kElsewhere, kTextHeader + kLastRequest, Outcome::kRefused, ""},
        ProxyProtocolCase{"NoHeaderFromTheProxy", kProxy, kLastRequest, Outcome::kClosedSilently, ""},
        ProxyProtocolCase{"MalformedHeader", kProxy, "PROXY TCP4 203.0.113.7\r\n" + kLastRequest,
                          Outcome::kClosedSilently, ""},
        ProxyProtocolCase{"EndlessHeader", kProxy, "PROXY TCP4 " + std::string(10'000, '7'), Outcome::kClosedSilently,
                          ""},
        ProxyProtocolCase{"UnfinishedHeader", kProxy, kTextHeader.substr(0, 20), Outcome::kClosedSilently, ""}),
    [](const ::testing::TestParamInfo<ProxyProtocolCase>& info) { return std::string(info.param.name); });

// What follows the header in the same packet, and every later request of
// the connection, is the same player's.
TEST_F(ProxyProtocolTest, TheHeaderNamesThePlayerForTheWholeConnection) {
  const std::string reply = ReplyTo(kProxy, kTextHeader + kAddressRequest + "\r\n" + kLastRequest);
  const std::string answer = std::string("\r\n\r\n") + kPlayer;
  const auto first = reply.find(answer);
  ASSERT_NE(first, std::string::npos) << reply;
  EXPECT_NE(reply.find(answer, first + answer.size()), std::string::npos) << reply;
}

}  // namespace
}  // namespace brisknot::server::testing
