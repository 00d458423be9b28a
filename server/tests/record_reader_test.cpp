#include "server/relay/record_reader.h"

#include "engine/deck.h"

#include <gtest/gtest.h>

#include <random>

namespace brisknot::server::relay {
namespace {

std::vector<std::string> TakeAll(RecordReader& reader) {
  std::vector<std::string> records;
  while (auto next = reader.Take()) records.push_back(next->record.bytes);
  return records;
}

TEST(RecordReaderTest, CutsRecordsWhateverTheReadsHold) {
  const std::string stream = Frame("connect1", 1) + Frame("hbegin", 1) + Frame("disA", 1).substr(0, 19) + "1" +
                             Frame("sHello", 1);
  // The same stream fed whole, byte by byte and in odd pieces.
  for (std::size_t piece : {stream.size(), std::size_t{1}, std::size_t{7}, std::size_t{49}}) {
    RecordReader reader;
    std::vector<std::string> records;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
      reader.Feed(std::string_view(stream).substr(at, piece));
      for (auto& record : TakeAll(reader)) records.push_back(record);
    }
    ASSERT_EQ(records.size(), 4u) << piece;
    EXPECT_EQ(records[2].size(), kLeaveBytes);
    EXPECT_EQ(Record{records[3]}.Payload(), "sHello");
    EXPECT_EQ(reader.Buffered(), 0u);
  }
}

TEST(RecordReaderTest, WaitsWhileAShortPrefixCouldStillBeALeave) {
  RecordReader reader;
  reader.Feed("dis");
  EXPECT_FALSE(reader.Take());
  reader.Feed("x");  // not "disA": a full record follows
  reader.Feed(std::string(45, '#') + "2");
  const auto next = reader.Take();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->record.bytes.size(), kRecordBytes);
  EXPECT_TRUE(next->well_formed);
}

TEST(RecordReaderTest, MarksARecordWithoutSeatDigitMalformed) {
  RecordReader reader;
  reader.Feed(std::string(50, 'x'));
  const auto next = reader.Take();
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->well_formed);
}

TEST(RelayRecordsTest, DealsAreTheEnginesDealStrings) {
  const std::string deal = DealRecord(engine::RulesVariant::Oklahoma);
  ASSERT_EQ(deal.size(), kDealBytes);
  EXPECT_EQ(deal[0], 'b');
  // With the table's rules digit it is the engine's own deal string.
  EXPECT_TRUE(engine::DecodeDeal(deal + "2"));
}

// Random streams: every byte ends up in a record or stays buffered (less
// than a record), and nothing crashes.
TEST(RecordReaderTest, FuzzedStreamsAreCutCompletely) {
  std::mt19937 random(77);
  for (int round = 0; round < 3000; ++round) {
    RecordReader reader;
    std::size_t fed = 0, taken = 0;
    const int reads = 1 + static_cast<int>(random() % 12);
    for (int r = 0; r < reads; ++r) {
      std::string bytes;
      const std::size_t length = random() % 120;
      for (std::size_t i = 0; i < length; ++i) {
        bytes += random() % 5 == 0 ? "disA12#"[random() % 7] : static_cast<char>(random() % 256);
      }
      reader.Feed(bytes);
      fed += bytes.size();
      while (auto next = reader.Take()) {
        const std::size_t size = next->record.bytes.size();
        EXPECT_TRUE(size == kRecordBytes || size == kLeaveBytes);
        EXPECT_EQ(next->well_formed, next->record.SeatDigit() == '1' || next->record.SeatDigit() == '2');
        taken += size;
      }
    }
    EXPECT_EQ(fed, taken + reader.Buffered());
    EXPECT_LT(reader.Buffered(), kRecordBytes);
  }
}

}  // namespace
}  // namespace brisknot::server::relay
