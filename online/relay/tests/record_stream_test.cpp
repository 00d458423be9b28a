#include "online/relay/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wire/protocol/relay_record.h"

namespace brisknot::relay {
namespace {

namespace framing = protocol::relay;

std::string Deal() { return "b" + std::string(framing::kDealBytes - 1, '7'); }

// Everything the stream gives back after `pieces` were fed one by one.
std::vector<std::string> Cut(const std::vector<std::string>& pieces) {
  RecordStream stream;
  std::vector<std::string> records;
  for (const std::string& piece : pieces) {
    stream.Feed(piece);
    while (auto record = stream.Take()) records.push_back(*record);
  }
  return records;
}

TEST(RecordStreamTest, RecordsComeWholeHoweverTheBytesArrive) {
  const std::string chat = framing::Frame("shello", 1);
  const std::string move = framing::Frame("htake2", 1);
  const std::string deal = Deal();
  struct Case {
    const char* name;
    std::vector<std::string> pieces;
  } cases[] = {
      {"one read each", {chat, move}},
      {"two in one read", {chat + move}},
      {"split inside a record", {chat.substr(0, 7), chat.substr(7) + move.substr(0, 49), move.substr(49)}},
      {"byte by byte", {}},
      {"a deal between moves", {move + deal.substr(0, 100), deal.substr(100) + chat}},
  };
  for (char c : chat + move) cases[3].pieces.push_back(std::string(1, c));
  const std::vector<std::string> two = {chat, move};
  for (const Case& c : cases) {
    const auto records = Cut(c.pieces);
    if (std::string(c.name) == "a deal between moves") {
      EXPECT_EQ(records, (std::vector<std::string>{move, deal, chat})) << c.name;
    } else {
      EXPECT_EQ(records, two) << c.name;
    }
  }
}

TEST(RecordStreamTest, APartialRecordWaits) {
  RecordStream stream;
  stream.Feed(Deal().substr(0, framing::kRecordBytes));
  EXPECT_FALSE(stream.Take()) << "a deal is longer than a move";
  stream.Feed(std::string(framing::kDealBytes - framing::kRecordBytes, '7'));
  EXPECT_EQ(stream.Take(), Deal());
  EXPECT_FALSE(stream.Take());
}

}  // namespace
}  // namespace brisknot::relay
