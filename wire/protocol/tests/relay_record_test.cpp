/*
 * Checks that Frame builds fixed-size relay records holding a payload and a seat digit, that
 * Record reads both back, and that FrameLeave builds the leave record.
 */
#include "wire/protocol/relay_record.h"

#include <gtest/gtest.h>

namespace brisknot::protocol::relay {
namespace {

TEST(RelayRecord, FramedPayloadsReadBack) {
  // Payloads run from one byte up to 49 bytes, the most that fits before the seat digit, and
  // include non-ASCII bytes.
  const std::string payloads[] = {"connect1", "hbegin", "htake2", "hputskucha\xC2\xD2", "sHello", "o  -12   12", "a",
                                  std::string(49, 'z')};
  for (const std::string& payload : payloads) {
    for (const int seat : {1, 2}) {
      const Record record{Frame(payload, seat)};
      ASSERT_EQ(record.bytes.size(), kRecordBytes) << payload;
      EXPECT_EQ(record.Payload(), payload);
      EXPECT_EQ(record.SeatDigit(), '0' + seat);
      EXPECT_FALSE(record.IsLeave());
    }
  }
}

TEST(RelayRecord, PadsWithHashesAndCutsLongPayloads) {
  // A record is 49 payload bytes padded with "#" plus the seat digit: "TOut" gets 45 hashes, and a
  // 60-byte payload is cut to 49.
  EXPECT_EQ(Frame("TOut", 2), "TOut" + std::string(45, '#') + "2");
  EXPECT_EQ(Frame(std::string(60, 'z'), 1), std::string(49, 'z') + "1");
  EXPECT_EQ(Frame("", 1), std::string(49, '#') + "1");
  EXPECT_EQ(Record{Frame("", 1)}.Payload(), "");
}

TEST(RelayRecord, LeaveIsTwentyBytes) {
  const Record leave{FrameLeave(2)};
  // The leave record is 20 bytes: "disA", 15 hashes and the seat digit.
  EXPECT_EQ(leave.bytes, "disA" + std::string(15, '#') + "2");
  EXPECT_TRUE(leave.IsLeave());
  EXPECT_EQ(leave.Payload(), kLeave);
}

}  // namespace
}  // namespace brisknot::protocol::relay
