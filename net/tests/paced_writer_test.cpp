// A peer that takes a whole read as one message must get the handshake reply,
// the deal and a chat line each in a read of its own.

#include "net/paced_writer.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include "net/tests/wait_until.h"

#include <memory>
#include <vector>

namespace brisknot::net {
namespace {

constexpr int kDeadlineMs = 5000;

bool WaitFor(const std::function<bool()>& done) { return testing::WaitUntil(done, kDeadlineMs); }

const std::string kReply = "connect2Host";
const std::string kDeal = "b" + std::string(313, '1');
const std::string kMove = "hbegin ### ######### ######### ######";
const std::string kChat = "sHi!";

// A connected pair of sockets; the pauses are stepped by the test.
class PacedWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    peer.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(WaitFor([&] { return server.hasPendingConnections(); }));
    ours = server.nextPendingConnection();
    ASSERT_TRUE(WaitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }));
    QObject::connect(&peer, &QTcpSocket::readyRead, [&] { reads.push_back(peer.readAll().toStdString()); });
    writer = new PacedWriter(*ours, [this](QObject&, std::function<void()> passed) {
      left_before_pause.push_back(ours->bytesToWrite() == 0);
      pauses.push_back(std::move(passed));
    });
  }

  std::string Received() const {
    std::string all;
    for (const std::string& read : reads) all += read;
    return all;
  }

  void EndPause() {
    ASSERT_FALSE(pauses.empty());
    auto passed = std::move(pauses.front());
    pauses.erase(pauses.begin());
    passed();
  }

  QTcpServer server;
  QTcpSocket peer;
  QTcpSocket* ours = nullptr;
  PacedWriter* writer = nullptr;
  std::vector<std::function<void()>> pauses;
  std::vector<bool> left_before_pause;
  std::vector<std::string> reads;
};

TEST_F(PacedWriterTest, EachMessageThatEndsBySilenceArrivesInAReadOfItsOwn) {
  writer->Write(kReply, true);
  writer->Write(kDeal, true);
  writer->Write(kMove, false);
  writer->Write(kMove, false);
  writer->Write(kChat, true);
  writer->Write(kMove, false);

  // Each step: what the peer has by then, and the pause that holds the rest.
  const std::vector<std::string> steps = {kReply, kReply + kDeal, kReply + kDeal + kMove + kMove,
                                          kReply + kDeal + kMove + kMove + kChat};
  for (const std::string& received : steps) {
    ASSERT_TRUE(WaitFor([&] { return Received() == received && pauses.size() == 1u; })) << received.size();
    EndPause();
  }
  ASSERT_TRUE(WaitFor([&] { return Received() == steps.back() + kMove; }));

  ASSERT_GE(reads.size(), 5u);
  EXPECT_EQ(reads[0], kReply);
  EXPECT_EQ(reads[1], kDeal);
  EXPECT_EQ(reads[3], kChat);  // the moves before it, which need no pause between them, came in reads[2]
  EXPECT_EQ(left_before_pause, std::vector<bool>(4, true));  // each pause began once the bytes had left
}

TEST_F(PacedWriterTest, ClosingWaitsForWhatIsQueued) {
  bool closed = false;
  QObject::connect(&peer, &QTcpSocket::disconnected, [&] { closed = true; });
  writer->Write(kChat, true);
  writer->Write(kMove, false);
  writer->CloseWhenSent();
  ASSERT_TRUE(WaitFor([&] { return pauses.size() == 1u; }));
  EXPECT_FALSE(closed);
  EndPause();
  ASSERT_TRUE(WaitFor([&] { return closed; }));
  EXPECT_EQ(Received(), kChat + kMove);
}

}  // namespace
}  // namespace brisknot::net
