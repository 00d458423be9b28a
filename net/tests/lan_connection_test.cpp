#include "net/lan_connection.h"

#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "net/tests/wait_until.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/hand_analysis.h"
#include "engine/turns.h"
#include "net/lan_table_link.h"
#include "net/lan_texts.h"
#include "net/variable_messages.h"

namespace brisknot::net {
namespace {

using engine::Phase;
using engine::Seat;
using State = LanConnection::State;

constexpr int kDeadlineMs = 5000;

bool WaitFor(const std::function<bool()>& done) { return testing::WaitUntil(done, kDeadlineMs); }

quint16 ClosedPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return port;
}

// A host and a client that have said hello to each other.
struct ConnectedPair {
  LanConnection host;
  LanConnection client;

  ConnectedPair(const QString& host_name = "Host", const QString& client_name = "Ann") {
    host.SetOwnName(host_name);
    client.SetOwnName(client_name);
    EXPECT_TRUE(host.Host(0));
    client.Join("127.0.0.1", host.ListeningPort());
    EXPECT_TRUE(WaitFor([&] { return client.state() == State::NamesExchanged; }));
  }
};

TEST(LanConnectionTest, HandshakeExchangesNamesInTheCodePage) {
  ConnectedPair pair("Петя", "Ann");
  EXPECT_EQ(pair.host.state(), State::NamesExchanged);
  EXPECT_EQ(pair.host.opponent_name(), "Ann");
  EXPECT_EQ(pair.client.opponent_name(), "Петя");
  EXPECT_FALSE(pair.client.no_games_found());
  EXPECT_TRUE(pair.client.waiting_for_deal());
}

TEST(LanConnectionTest, HelloOfAnotherGameIsIgnoredAndTheRightOneAnswered) {
  LanConnection host;
  host.SetOwnName("Host");
  ASSERT_TRUE(host.Host(0));
  QSignalSpy joined(&host, &LanConnection::PeerJoined);
  QTcpSocket raw;
  raw.connectToHost("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(raw.waitForConnected(kDeadlineMs));
  raw.write(("qel9125connect1Bob" + std::string(17, ' ')).c_str());  // game 91
  raw.flush();
  raw.write("qel9025connect1Ann");
  raw.flush();
  ASSERT_TRUE(joined.wait(kDeadlineMs));
  EXPECT_EQ(joined.count(), 1);
  EXPECT_EQ(joined.at(0).at(0).toString(), "Ann");
  ASSERT_TRUE(WaitFor([&] { return raw.bytesAvailable() >= 28; }));
  EXPECT_EQ(raw.readAll().toStdString(), EncodeJoinReply("Host"));
}

TEST(LanConnectionTest, ANewcomerThatNeverSaysHelloIsClosedAndTheNextOneAnswered) {
  LanConnection host;
  host.SetOwnName("Host");
  host.SetHandshakeDeadline(std::chrono::milliseconds(50));
  ASSERT_TRUE(host.Host(0));
  QSignalSpy joined(&host, &LanConnection::PeerJoined);
  QTcpSocket silent;
  silent.connectToHost("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(WaitFor([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
  LanConnection client;
  client.SetOwnName("Ann");
  client.Join("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(WaitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
  ASSERT_TRUE(WaitFor([&] { return joined.count() == 1; }));
  EXPECT_EQ(joined.at(0).at(0).toString(), "Ann");
  EXPECT_TRUE(WaitFor([&] { return client.state() == State::NamesExchanged; }));
}

// Connections that never say hello, opened one after another so that the
// host meets them in this order.
std::vector<std::unique_ptr<QTcpSocket>> SilentConnections(quint16 port, std::size_t count) {
  std::vector<std::unique_ptr<QTcpSocket>> silent;
  for (std::size_t i = 0; i < count; ++i) {
    silent.push_back(std::make_unique<QTcpSocket>());
    silent.back()->connectToHost("127.0.0.1", port);
    EXPECT_TRUE(silent.back()->waitForConnected(kDeadlineMs));
  }
  return silent;
}

bool Closed(const QTcpSocket& socket) { return socket.state() == QAbstractSocket::UnconnectedState; }

TEST(LanConnectionTest, SilentConnectionsDoNotKeepAJoinerWaiting) {
  LanConnection host;
  host.SetOwnName("Host");
  host.SetHandshakeDeadline(std::chrono::hours(1));  // none of them is closed for its silence here
  ASSERT_TRUE(host.Host(0));
  QSignalSpy joined(&host, &LanConnection::PeerJoined);
  const auto silent = SilentConnections(host.ListeningPort(), 20);
  LanConnection client;
  client.SetOwnName("Ann");
  client.Join("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(WaitFor([&] { return client.state() == State::NamesExchanged; }));
  ASSERT_EQ(joined.count(), 1);
  EXPECT_EQ(joined.at(0).at(0).toString(), "Ann");
  // The joiner has won: the silent ones are let go.
  EXPECT_TRUE(WaitFor([&] { return std::ranges::all_of(silent, [](const auto& s) { return Closed(*s); }); }));
}

TEST(LanConnectionTest, BeyondTheCapTheLongestWaitingNewcomersAreClosedFirst) {
  LanConnection host;
  host.SetOwnName("Host");
  host.SetHandshakeDeadline(std::chrono::hours(1));
  ASSERT_TRUE(host.Host(0));
  constexpr std::size_t kOver = 3;
  const auto silent = SilentConnections(host.ListeningPort(), LanConnection::kMaxNewcomers + kOver);
  const auto closed = [&] { return std::ranges::count_if(silent, [](const auto& s) { return Closed(*s); }); };
  ASSERT_TRUE(WaitFor([&] { return closed() == kOver; }));
  for (std::size_t i = 0; i < silent.size(); ++i) EXPECT_EQ(Closed(*silent[i]), i < kOver) << i;
  LanConnection client;
  client.SetOwnName("Ann");
  client.Join("127.0.0.1", host.ListeningPort());
  EXPECT_TRUE(WaitFor([&] { return client.state() == State::NamesExchanged; }));
}

TEST(LanConnectionTest, BytesThatAreNoMessageAreReportedOnceTheNamesAreExchanged) {
  LanConnection host;
  ASSERT_TRUE(host.Host(0));
  QSignalSpy unreadable(&host, &LanConnection::UnreadableBytesReceived);
  QTcpSocket raw;
  raw.connectToHost("127.0.0.1", host.ListeningPort());
  ASSERT_TRUE(raw.waitForConnected(kDeadlineMs));
  raw.write("GET / HTTP/1.0\r\n");  // before the hello: not yet a peer of ours
  raw.write("qel9025connect1Raw" + QByteArray(17, ' '));
  raw.flush();
  ASSERT_TRUE(WaitFor([&] { return host.state() == State::NamesExchanged; }));
  raw.write("xyz");
  raw.flush();
  ASSERT_TRUE(WaitFor([&] { return unreadable.count() > 0; }));
  int total = 0;
  for (const QList<QVariant>& report : unreadable) total += report.at(0).toInt();
  EXPECT_EQ(total, 3);
}

TEST(LanConnectionTest, ClientWithNoHostFindsNoGames) {
  LanConnection client;
  QSignalSpy none(&client, &LanConnection::NoGamesFound);
  client.Join("127.0.0.1", ClosedPort());
  EXPECT_TRUE(client.no_games_found());
  ASSERT_TRUE(none.wait(kDeadlineMs));
  EXPECT_TRUE(client.no_games_found());
  EXPECT_FALSE(client.PeerConnected());
  EXPECT_EQ(NoAccessibleGamesText(), "There are no games to join");
}

TEST(LanConnectionTest, ClientLeavingBeforeTheMatchReturnsTheHostToWaiting) {
  ConnectedPair pair;
  QSignalSpy left(&pair.host, &LanConnection::PeerLeftBeforeStart);
  QSignalSpy joined(&pair.host, &LanConnection::PeerJoined);
  pair.client.Close();
  ASSERT_TRUE(left.wait(kDeadlineMs));
  EXPECT_EQ(pair.host.state(), State::Connecting);

  LanConnection second;
  second.SetOwnName("Bob");
  second.Join("127.0.0.1", pair.host.ListeningPort());
  ASSERT_TRUE(joined.wait(kDeadlineMs));
  EXPECT_EQ(joined.at(0).at(0).toString(), "Bob");
}

TEST(LanConnectionTest, TheLastMessageReachesThePeerBeforeTheClose) {
  ConnectedPair pair;
  std::vector<std::string> heard;
  QObject::connect(&pair.client, &LanConnection::GameMessageReceived,
                   [&](const QByteArray& message) { heard.push_back(message.toStdString()); });
  QObject::connect(&pair.client, &LanConnection::Disconnected, [&] { heard.push_back("closed"); });
  const std::string last = "hendko ### ######### ######### #####1";
  pair.host.SendGameMessage(last);
  pair.host.EndPeerConnection();
  ASSERT_TRUE(WaitFor([&] { return heard.size() == 2; }));
  EXPECT_EQ(heard, (std::vector<std::string>{last, "closed"}));
}

TEST(LanConnectionTest, ChatLinesTravelBothWaysCutToFifteenCharacters) {
  ConnectedPair pair;
  QSignalSpy at_client(&pair.client, &LanConnection::ChatReceived);
  QSignalSpy at_host(&pair.host, &LanConnection::ChatReceived);
  EXPECT_TRUE(pair.host.SendChat("Привет, как дела сегодня?"));
  EXPECT_TRUE(pair.client.SendChat("hi"));
  EXPECT_FALSE(pair.client.SendChat("日本"));  // no such characters in the code page
  ASSERT_TRUE(WaitFor([&] { return at_client.count() == 1 && at_host.count() == 1; }));
  EXPECT_EQ(at_client.at(0).at(0).toString(), "Привет, как дел");
  EXPECT_EQ(at_host.at(0).at(0).toString(), "hi");
}

// Both sides with a table, as the window has them.
struct Side {
  std::mt19937 random{7};  // the same deals on every run
  LanConnection& connection;
  LanTableLink link{connection};
  engine::TableView view;
  engine::Game game{link, view, [this] { return engine::ShuffleDeck(random); }};

  explicit Side(LanConnection& c) : connection(c) { link.Attach(game); }
};

TEST(LanConnectionTest, ADropInTheMiddleOfTheMatchInterruptsItAndClosesTheServerNextTick) {
  ConnectedPair pair;
  Side host(pair.host);
  Side client(pair.client);
  QSignalSpy interrupted(&host.link, &LanTableLink::MatchInterrupted);
  host.link.StartMatch();
  client.link.StartMatch();
  ASSERT_TRUE(WaitFor([&] { return client.game.state().begun == engine::Begun::Dealt; }));
  EXPECT_FALSE(pair.client.waiting_for_deal());
  EXPECT_EQ(pair.host.state(), State::DealSent);

  pair.client.Close();
  ASSERT_TRUE(interrupted.wait(kDeadlineMs));
  EXPECT_EQ(interrupted.at(0).at(0).value<LanTableLink::Interruption>(), LanTableLink::Interruption::ConnectionLost);
  EXPECT_TRUE(pair.host.close_server_pending());
  EXPECT_NE(pair.host.ListeningPort(), 0);
  pair.host.OnMainLoopTick();
  EXPECT_EQ(pair.host.ListeningPort(), 0);
  EXPECT_EQ(InterruptedGameText(engine::LanRole::Host),
            "Client has interrupted the game!\nPress OK to return to the main menu...");
  EXPECT_EQ(InterruptedGameText(engine::LanRole::Client),
            "Server has interrupted the game!\nPress OK to return to the main menu...");
}

// A host table whose client is a bare socket, so that the test can send what
// no honest peer would.
class HostAgainstRawClient : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(connection.Host(0));
    raw.connectToHost("127.0.0.1", connection.ListeningPort());
    ASSERT_TRUE(raw.waitForConnected(kDeadlineMs));
    Send("qel9025connect1Raw");
    ASSERT_TRUE(WaitFor([&] { return connection.state() == State::NamesExchanged; }));
    host.link.StartMatch();
    engine::PressMainButton(host.game);  // "To Begin": the host opens the first deal
    host.game.Apply(engine::Move::TakeStock(engine::Seat::Local), engine::Origin::Here);
    host.game.Apply(engine::Move::Discard(engine::Seat::Local, 1), engine::Origin::Here);
    ASSERT_EQ(host.game.state().phase, Phase::OpponentTakes);
    Send("htake2#### ######### ######### #####2");
    ASSERT_TRUE(WaitFor([&] { return host.game.state().phase == Phase::OpponentDiscards; }));
  }

  void Send(const std::string& text) {
    raw.write(text.data(), static_cast<qint64>(text.size()));
    raw.flush();
  }

  void ExpectInterruptedAsMisbehaving() {
    QSignalSpy interrupted(&host.link, &LanTableLink::MatchInterrupted);
    ASSERT_TRUE(interrupted.wait(kDeadlineMs));
    EXPECT_EQ(interrupted.at(0).at(0).value<LanTableLink::Interruption>(),
              LanTableLink::Interruption::PeerMisbehaved);
    EXPECT_TRUE(WaitFor([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
  }

  LanConnection connection;
  Side host{connection};
  QTcpSocket raw;
};

TEST_F(HostAgainstRawClient, AMoveAtTheWrongTimeIsIgnored) {
  Send("htake1#### ######### ######### #####2");  // it holds eleven cards already
  Send("hendpu ### ######### ######### #####2");  // the client does not end deals
  const engine::CardCode card = host.game.state().hand(Seat::Opponent).slot(3).code;
  Send("hputskucha" + card.Bytes() + "######## ######### #####2");
  ASSERT_TRUE(WaitFor([&] { return host.game.state().phase == Phase::LocalTakes; }));
  EXPECT_EQ(host.game.state().table.pile.Top().code, card);
  EXPECT_EQ(host.game.state().hand(Seat::Opponent).count, 10);
}

TEST_F(HostAgainstRawClient, DiscardingACardItDoesNotHoldInterrupts) {
  const engine::CardCode mine = host.game.state().hand(Seat::Local).slot(1).code;
  Send("hputskucha" + mine.Bytes() + "######## ######### #####2");
  ExpectInterruptedAsMisbehaving();
  EXPECT_EQ(host.game.state().hand(Seat::Opponent).count, 11);
}

TEST_F(HostAgainstRawClient, KnockingFromAnEmptySlotInterrupts) {
  Send("hputsstol12#########################2");
  ExpectInterruptedAsMisbehaving();
}

TEST_F(HostAgainstRawClient, KnockingAboveTheLimitInterrupts) {
  const engine::DealState& state = host.game.state();
  int slot = 1;
  engine::LayoffLists scratch;
  while (slot <= 11 && engine::DeadwoodWithout(state.hand(Seat::Opponent), slot, scratch) <= state.table.knock_limit) {
    ++slot;
  }
  ASSERT_LE(slot, 11) << "this deal lets every card knock: choose another seed";
  const std::string digits = {static_cast<char>('0' + slot / 10), static_cast<char>('0' + slot % 10)};
  Send("hputsstol" + digits + "#########################2");
  ExpectInterruptedAsMisbehaving();
  EXPECT_EQ(state.knocker, 0);
}

}  // namespace
}  // namespace brisknot::net
