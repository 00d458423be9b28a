// The seat's link against a relay of the test's own that forwards whatever
// the other seat sends, moves no table could play among them.
#include "online/relay/relay_table_link.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include "engine/deck.h"
#include "net/tests/wait_until.h"
#include "wire/protocol/relay_moves.h"
#include "wire/protocol/relay_record.h"

namespace brisknot::relay {
namespace {

using net::testing::WaitUntil;
namespace wire = protocol::relay;

constexpr int kDeadlineMs = 10000;

class HostileRelayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(relay_.listen(QHostAddress::LocalHost));
    link_.Reset();
    connection_.Open("127.0.0.1", relay_.serverPort(), 1, 2);
    link_.StartMatch(game_);
    ASSERT_TRUE(WaitUntil([&] { return relay_.hasPendingConnections(); }, kDeadlineMs));
    seat_ = relay_.nextPendingConnection();
    ASSERT_TRUE(WaitUntil([&] { return seat_->bytesAvailable() >= qint64(wire::kRecordBytes); }, kDeadlineMs));
    EXPECT_TRUE(seat_->readAll().startsWith("connect2"));
  }

  // What the relay says in the first seat's name.
  void FromFirstSeat(const std::string& payload) { Write(wire::Frame(payload, 1)); }
  void Write(const std::string& bytes) { seat_->write(bytes.data(), qint64(bytes.size())); }
  static std::string Move(wire::MoveWord word, const engine::CardCode& card) {
    wire::Move move{word};
    move.card[0] = card.rank;
    move.card[1] = card.suit;
    return wire::WriteMove(move);
  }

  QTcpServer relay_;
  QTcpSocket* seat_ = nullptr;
  RelayConnection connection_;
  RelayTableLink link_{connection_};
  engine::TableView view_;
  engine::Game game_{link_, view_};
};

TEST_F(HostileRelayTest, AMoveThatDoesNotFitIsRefusedAndTheGameGoesOn) {
  int refused = 0, ended = 0;
  QObject::connect(&link_, &RelayTableLink::MoveRefused, [&] { ++refused; });
  QObject::connect(&link_, &RelayTableLink::Ended, [&] { ++ended; });
  const engine::Deck deck = engine::ShuffleDeck();
  std::string deal = engine::EncodeDeal(deck, engine::RulesVariant::Classic);
  deal.pop_back();  // the table implies the rules
  Write(deal);
  FromFirstSeat(std::string(wire::kBegin));
  FromFirstSeat(wire::WriteMove({wire::MoveWord::Take, 2}));
  // The second seat's own first card: the first seat cannot hold it.
  FromFirstSeat(Move(wire::MoveWord::Discard, deck[10].code));
  ASSERT_TRUE(WaitUntil([&] { return refused == 1; }, kDeadlineMs));
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(connection_.state(), RelayConnection::State::Connected) << "the seat stays at the table";
  EXPECT_EQ(game_.state().phase, engine::Phase::OpponentDiscards);

  FromFirstSeat(Move(wire::MoveWord::Discard, deck[0].code));
  ASSERT_TRUE(WaitUntil([&] { return game_.state().phase == engine::Phase::LocalTakes; }, kDeadlineMs));
  EXPECT_EQ(refused, 1);
}

}  // namespace
}  // namespace brisknot::relay
