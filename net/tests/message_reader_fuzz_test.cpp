// A long randomized run of the stream reader over damaged traffic: whatever
// arrives, it never crashes, never holds more than one unfinished message, and
// whatever it returns has the shape of its kind.

#include <gtest/gtest.h>

#include <random>

#include "net/tests/reader_test_support.h"

namespace brisknot::net {
namespace {

std::string Damaged(std::mt19937& random) {
  std::string stream;
  for (const std::string& text : testing::OurTraffic()) stream += text;
  std::uniform_int_distribution<int> byte(0, 255);
  const int edits = std::uniform_int_distribution<int>(0, 40)(random);
  for (int i = 0; i < edits && !stream.empty(); ++i) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, stream.size() - 1)(random);
    switch (random() % 4) {
      case 0: stream[at] = static_cast<char>(byte(random)); break;
      case 1: stream.erase(at, random() % 40); break;
      case 2: stream.insert(at, std::string(random() % 8, static_cast<char>("hsbqca#"[random() % 7]))); break;
      default: stream.insert(at, stream.substr(random() % stream.size(), random() % 60)); break;
    }
  }
  return stream;
}

void ExpectShapeOfItsKind(const WireMessage& message) {
  const std::string& text = message.text;
  switch (message.kind) {
    case MessageKind::Game: EXPECT_TRUE(DecodeGameMessage(text)); break;
    case MessageKind::Deal: EXPECT_EQ(text.size(), engine::kDealStringLength); break;
    case MessageKind::Chat: EXPECT_TRUE(DecodeChat(text)); break;
    case MessageKind::JoinRequest: EXPECT_LE(text.size(), kJoinRequestMaxLength); break;
    case MessageKind::JoinReply: EXPECT_TRUE(DecodeJoinReply(text)); break;
    case MessageKind::Abort: EXPECT_EQ(text, kAbort); break;
  }
}

TEST(MessageReaderFuzzTest, DamagedStreamsInRandomPiecesNeverBreakTheReader) {
  std::mt19937 random(20240611);
  for (int run = 0; run < 4000; ++run) {
    const std::string stream = Damaged(random);
    MessageReader reader;
    std::size_t at = 0;
    while (at < stream.size()) {
      const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 80)(random);
      reader.Append(std::string_view(stream).substr(at, piece));
      at += piece;
      while (auto message = reader.Next(random() % 8 == 0)) {
        ExpectShapeOfItsKind(*message);
      }
      // At most an unfinished line with the first part of a deal after it.
      ASSERT_LT(reader.HeldBytes(), kJoinRequestMaxLength + engine::kDealStringLength) << "run " << run;
    }
    while (auto message = reader.Next(true)) ExpectShapeOfItsKind(*message);
  }
}

}  // namespace
}  // namespace brisknot::net
