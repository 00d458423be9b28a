/*
 * Feeds known traffic to MessageReader through ReadAll and checks the texts it hands back: moves
 * joined in one read, our padded traffic cut at every point, unpadded short lines from other
 * peers, garbage, an endless chat line and a damaged deal. Passing false to ReadAll leaves out the
 * final quiet call, so those checks prove a message is read without waiting for silence.
 */
#include "net/message_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "net/tests/reader_test_support.h"

namespace brisknot::net {
namespace {

using testing::OurTraffic;
using testing::ReadAll;
using testing::SomeDeal;
using testing::Take;

// Concatenates the texts back to back, the way TCP may deliver them.
std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += text;
  return all;
}

TEST(MessageReaderTest, TwoMovesInOneReadAreBothReadInOrder) {
  EXPECT_EQ(ReadAll({Take(1) + Take(2)}), (std::vector<std::string>{Take(1), Take(2)}));
}

TEST(MessageReaderTest, OurTrafficReadsTheSameHoweverItIsCut) {
  const std::vector<std::string> sent = OurTraffic();
  const std::string stream = Joined(sent);
  // Byte by byte, all at once, and at every single cut.
  std::vector<std::string> bytes;
  for (char c : stream) bytes.emplace_back(1, c);
  // Every one of our messages ends by its own length, so no quiet call is needed at any cut.
  EXPECT_EQ(ReadAll(bytes, false), sent);
  EXPECT_EQ(ReadAll({stream}, false), sent);
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    ASSERT_EQ(ReadAll({stream.substr(0, cut), stream.substr(cut)}, false), sent) << "cut at " << cut;
  }
}

TEST(MessageReaderTest, ShortLinesOfAPeerWithoutPaddingEndWhereAMoveBegins) {
  const std::string deal = SomeDeal(3);
  // Without padding, the short line ends where the start of the next message is recognised,
  // whether that start comes in the same piece or in the next one.
  EXPECT_EQ(ReadAll({"sHi" + Take(2)}), (std::vector<std::string>{"sHi", Take(2)}));
  EXPECT_EQ(ReadAll({"sbye", Take(2)}), (std::vector<std::string>{"sbye", Take(2)}));
  EXPECT_EQ(ReadAll({"connect2Bob" + deal}), (std::vector<std::string>{"connect2Bob", deal}));
}

TEST(MessageReaderTest, AShortLineAloneWaitsUntilTheLineGoesQuiet) {
  MessageReader reader;
  reader.Append("sHi");
  // Without the quiet flag the reader can't tell whether more of the chat is on its way, so it
  // keeps the bytes.
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.HoldsPartial());
  const auto line = reader.Next(true);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->kind, MessageKind::Chat);
  EXPECT_EQ(line->text, "sHi");
  EXPECT_FALSE(reader.HoldsPartial());
}

TEST(MessageReaderTest, AHelloWithoutPaddingIsReadWhenQuiet) {
  MessageReader reader;
  reader.Append("qel9025connect1Ann");
  EXPECT_FALSE(reader.Next());
  const auto hello = reader.Next(true);
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->kind, MessageKind::JoinRequest);
  EXPECT_EQ(hello->text, "qel9025connect1Ann");
}

TEST(MessageReaderTest, GarbageIsSkippedAndTheNextMessageFound) {
  EXPECT_EQ(ReadAll({"xyz\x01\xFFhello" + Take(1)}), (std::vector<std::string>{Take(1)}));
  EXPECT_EQ(ReadAll({"abort" + Take(1)}), (std::vector<std::string>{"abort", Take(1)}));
  // A move with a broken filler is no move; the reader finds the next one.
  std::string broken = Take(1);
  // Overwriting byte 20 spoils the first move, so only Take(2) comes back.
  broken[20] = '!';
  EXPECT_EQ(ReadAll({broken + Take(2)}), (std::vector<std::string>{Take(2)}));
}

TEST(MessageReaderTest, AnEndlessLineIsCutIntoLinesOfTheLongestLength) {
  const auto texts = ReadAll({"s" + std::string(100000, 'x')});
  ASSERT_FALSE(texts.empty());
  for (const std::string& text : texts) EXPECT_LE(text.size(), kChatMaxLength);
  // kChatMaxLength is 1 + 15 = 16, so the first piece is "s" plus 15 x's.
  EXPECT_EQ(texts.front(), "s" + std::string(15, 'x'));
}

TEST(MessageReaderTest, ABadDealIsDroppedAndTheStreamRecovers) {
  std::string deal = SomeDeal(4);
  deal[200] = 'x';  // not a digit
  const auto texts = ReadAll({deal + Take(2)});
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), Take(2));
  // No returned text starts with 'b', so nothing of the damaged deal is handed out as one.
  for (const std::string& text : texts) EXPECT_NE(text.front(), 'b');
}

}  // namespace
}  // namespace brisknot::net
