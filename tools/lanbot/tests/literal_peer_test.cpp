// A peer built exactly by the reading and writing rules, with no framing of
// its own, plays a whole match with a bot, chat lines in between.


#include <gtest/gtest.h>

#include "net/tests/wait_until.h"
#include "platform/codepage.h"
#include "tools/lanbot/lan_bot.h"
#include "tools/lanbot/tests/literal_peer.h"

namespace brisknot::lanbot {
namespace {

using testing::LiteralPeer;

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

LanBot::Settings OneMatch() {
  LanBot::Settings settings;
  settings.name = "Bot";
  // Such a peer takes a deal or a chat line only at the start of a read: the
  // connection's own pause after those, at its real length, keeps them apart
  // from what follows, however quickly the bot plays.
  settings.tick_ms = 0;
  return settings;
}

void ExpectOneWholeMatch(LanBot& bot, LiteralPeer& peer) {
  int exit_code = -1;
  QString reason;
  QObject::connect(&bot, &LanBot::Finished, [&](int code, const QString& why) {
    exit_code = code;
    reason = why;
  });
  ASSERT_TRUE(net::testing::WaitUntil([&] { return exit_code >= 0 && peer.done(); }, 60000));
  ASSERT_EQ(exit_code, 0) << qPrintable(reason);
  ASSERT_EQ(bot.results().size(), 1u);
  const MatchResult& result = bot.results().front();
  const engine::DealState& state = peer.state();
  EXPECT_EQ(result.total_local, state.match_totals[engine::SeatIndex(engine::Seat::Opponent)]);
  EXPECT_EQ(result.total_opponent, state.match_totals[engine::SeatIndex(engine::Seat::Local)]);
  EXPECT_EQ(result.deals, state.deal_counter);

  // The peer shows our greeting and name as it reads them: one read each,
  // nothing joined to them but the blanks a name plate trims.
  EXPECT_EQ(Trimmed(peer.opponent_name()), "Bot");
  ASSERT_EQ(peer.chat_heard().size(), 1u);
  EXPECT_EQ(Trimmed(peer.chat_heard().front()), "Good luck!");

  // Every line the peer said reached the bot whole, in order.
  ASSERT_FALSE(peer.chat_said().empty());
  QStringList said;
  for (const std::string& line : peer.chat_said()) said << QString::fromStdString(platform::Cp1251ToUtf8(line));
  EXPECT_EQ(bot.chat_heard(), said);
}

TEST(LiteralPeerTest, ALiteralClientPlaysAWholeMatchWithTheBotAsHost) {
  LanBot bot(OneMatch());
  ASSERT_TRUE(bot.Host(0));
  LiteralPeer peer("Lit");
  peer.Join(bot.ListeningPort());
  ExpectOneWholeMatch(bot, peer);
}

TEST(LiteralPeerTest, ALiteralHostPlaysAWholeMatchWithTheBotAsClient) {
  LiteralPeer peer("Lit");
  ASSERT_TRUE(peer.Host());
  LanBot bot(OneMatch());
  bot.Join("127.0.0.1", peer.port());
  ExpectOneWholeMatch(bot, peer);
}

}  // namespace
}  // namespace brisknot::lanbot
