// Two bots play whole matches over loopback, directly and through a proxy that
// cuts and joins their writes at random: both must see the same matches.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "net/tests/wait_until.h"

#include "net/variable_messages.h"
#include "tools/lanbot/lan_bot.h"
#include "tools/lanbot/tests/splitting_proxy.h"

namespace brisknot::lanbot {
namespace {

constexpr int kMatches = 5;
constexpr int kDeadlineMs = 60000;

LanBot::Settings Fast(const QString& name, engine::RulesVariant variant = engine::RulesVariant::Classic) {
  LanBot::Settings settings;
  settings.name = name;
  settings.matches = kMatches;
  settings.variant = variant;
  settings.tick_ms = 0;  // as fast as the event loop turns: two bots need no pauses
  settings.pause = std::chrono::milliseconds(0);
  return settings;
}

struct Outcome {
  int exit_code = -1;
  QString reason;
};

void Track(LanBot& bot, Outcome& outcome) {
  QObject::connect(&bot, &LanBot::Finished, [&outcome](int code, const QString& reason) {
    outcome.exit_code = code;
    outcome.reason = reason;
  });
}

void ExpectMirroredMatches(const LanBot& host, const LanBot& client) {
  ASSERT_EQ(host.results().size(), static_cast<std::size_t>(kMatches));
  ASSERT_EQ(client.results().size(), static_cast<std::size_t>(kMatches));
  for (int i = 0; i < kMatches; ++i) {
    const MatchResult& h = host.results()[i];
    const MatchResult& c = client.results()[i];
    EXPECT_EQ(h.match, i + 1);
    EXPECT_EQ(h.total_local, c.total_opponent);
    EXPECT_EQ(h.total_opponent, c.total_local);
    EXPECT_EQ(h.difference, -c.difference);
    EXPECT_EQ(h.deals, c.deals);
    EXPECT_GE(std::max(h.total_local, h.total_opponent), engine::kMatchTarget);
    EXPECT_EQ(c.Line(), QString("match=%1 total1=%2 total2=%3 difference=%4")
                            .arg(i + 1).arg(c.total_opponent).arg(c.total_local).arg(c.difference));
  }
  // Each side greeted the other once a match.
  EXPECT_EQ(host.chat_heard(), QStringList(kMatches, "Good luck!"));
  EXPECT_EQ(client.chat_heard(), QStringList(kMatches, "Good luck!"));
}

void PlayMatches(engine::RulesVariant variant, bool through_proxy) {
  LanBot host(Fast("Host", variant));
  LanBot client(Fast("Гость"));
  Outcome host_outcome, client_outcome;
  Track(host, host_outcome);
  Track(client, client_outcome);
  ASSERT_TRUE(host.Host(0));
  std::unique_ptr<testing::SplittingProxy> proxy;
  quint16 port = host.ListeningPort();
  if (through_proxy) {
    proxy = std::make_unique<testing::SplittingProxy>(port, 1234);
    port = proxy->port();
  }
  client.Join("127.0.0.1", port);
  ASSERT_TRUE(net::testing::WaitUntil([&] { return host_outcome.exit_code >= 0 && client_outcome.exit_code >= 0; },
                              kDeadlineMs));
  EXPECT_EQ(host_outcome.exit_code, 0) << qPrintable(host_outcome.reason);
  EXPECT_EQ(client_outcome.exit_code, 0) << qPrintable(client_outcome.reason);
  ExpectMirroredMatches(host, client);
  if (proxy) {
    EXPECT_GT(proxy->splits(), 0);
    EXPECT_GT(proxy->joins(), 0);
  }
}

TEST(LanMatchTest, TwoBotsPlaySeveralMatchesAndAgree) { PlayMatches(engine::RulesVariant::Classic, false); }

TEST(LanMatchTest, TheHostsVariantIsPlayedOnBothSides) { PlayMatches(engine::RulesVariant::Straight, false); }

TEST(LanMatchTest, WritesCutAndJoinedAtRandomChangeNothing) { PlayMatches(engine::RulesVariant::Oklahoma, true); }

TEST(LanMatchTest, AClientWithoutAHostStopsWithAReason) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const quint16 port = closed.serverPort();
  closed.close();
  LanBot client(Fast("Ann"));
  Outcome outcome;
  Track(client, outcome);
  client.Join("127.0.0.1", port);
  ASSERT_TRUE(net::testing::WaitUntil([&] { return outcome.exit_code >= 0; }, kDeadlineMs));
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_TRUE(outcome.reason.contains(QString::number(port)));
}

TEST(LanMatchTest, AHostWhoseClientLeavesMidMatchStopsWithAReason) {
  LanBot host(Fast("Host"));
  Outcome outcome;
  Track(host, outcome);
  ASSERT_TRUE(host.Host(0));
  net::LanConnection client;
  client.SetOwnName("Quitter");
  client.Join("127.0.0.1", host.ListeningPort());
  // The host deals once it sees the client; the client then walks away.
  QSignalSpy deal(&client, &net::LanConnection::DealReceived);
  ASSERT_TRUE(deal.wait(kDeadlineMs));
  client.Close();
  ASSERT_TRUE(net::testing::WaitUntil([&] { return outcome.exit_code >= 0; }, kDeadlineMs));
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_FALSE(outcome.reason.isEmpty());
}

TEST(LanMatchTest, AClientThatReceivesADealItCannotReadStopsWithAOneLineReason) {
  QTcpServer host;
  ASSERT_TRUE(host.listen(QHostAddress::LocalHost, 0));
  LanBot client(Fast("Ann"));
  Outcome outcome;
  Track(client, outcome);
  client.Join("127.0.0.1", host.serverPort());
  ASSERT_TRUE(net::testing::WaitUntil([&] { return host.hasPendingConnections(); }, kDeadlineMs));
  QTcpSocket* raw = host.nextPendingConnection();
  ASSERT_TRUE(net::testing::WaitUntil([&] { return raw->bytesAvailable() > 0; }, kDeadlineMs));  // its hello
  const std::string reply = net::EncodeJoinReply("Raw");
  raw->write(reply.data(), static_cast<qint64>(reply.size()));
  // A whole deal but for its last character, the rules variant: there is no "7".
  std::string deal = engine::EncodeDeal(engine::ShuffleDeck(), engine::RulesVariant::Classic);
  deal.back() = '7';
  raw->write(deal.data(), static_cast<qint64>(deal.size()));
  raw->flush();
  ASSERT_TRUE(net::testing::WaitUntil([&] { return outcome.exit_code >= 0; }, kDeadlineMs));
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_FALSE(outcome.reason.isEmpty());
  EXPECT_FALSE(outcome.reason.contains('\n'));
}

}  // namespace
}  // namespace brisknot::lanbot
