/*
 * Checks the padded encoding and the tolerant decoding of the hello, the host's reply and chat
 * lines.
 */
#include "net/variable_messages.h"

#include <gtest/gtest.h>

namespace brisknot::net {
namespace {

TEST(VariableMessagesTest, HelloCarriesGameIdVersionAndPaddedName) {
  // The header is "qel" + "90" + "25" + "connect1". Names are padded or cut to 20 bytes, so "Ann"
  // gets 17 blanks.
  EXPECT_EQ(EncodeJoinRequest("Ann"), "qel9025connect1Ann" + std::string(17, ' '));
  EXPECT_EQ(EncodeJoinRequest("A name longer than twenty"), "qel9025connect1A name longer than t");
  EXPECT_EQ(EncodeJoinReply("Bob"), "connect2Bob" + std::string(17, ' '));
}

TEST(VariableMessagesTest, NamesReadWithOrWithoutPadding) {
  EXPECT_EQ(DecodeJoinRequest("qel9025connect1Ann"), "Ann");
  EXPECT_EQ(DecodeJoinRequest(EncodeJoinRequest("Ann")), "Ann");
  EXPECT_EQ(DecodeJoinReply("connect2\xCF\xE5\xF2\xFF"), "\xCF\xE5\xF2\xFF");
  EXPECT_EQ(DecodeJoinReply(EncodeJoinReply("Bob")), "Bob");
}

TEST(VariableMessagesTest, HelloOfAnotherGameOrVersionIsRefused) {
  // A hello is refused on a different game id (91), version (24) or connect number.
  EXPECT_FALSE(DecodeJoinRequest("qel9125connect1Ann"));
  EXPECT_FALSE(DecodeJoinRequest("qel9024connect1Ann"));
  EXPECT_FALSE(DecodeJoinRequest("qel9025connect2Ann"));
}

TEST(VariableMessagesTest, ChatLinesArePaddedToFifteenAndTrimmedOnReading) {
  EXPECT_EQ(EncodeChat("Hi"), "sHi" + std::string(13, ' '));
  EXPECT_EQ(EncodeChat("sixteen chars!!!"), "ssixteen chars!!");
  EXPECT_EQ(DecodeChat("sHi"), "Hi");
  EXPECT_EQ(DecodeChat(EncodeChat("Hi")), "Hi");
  EXPECT_EQ(DecodeChat("s"), "");
  // 17 bytes exceed kChatMaxLength of 16, so this is no chat line.
  EXPECT_FALSE(DecodeChat("s" + std::string(16, 'x')));
}

}  // namespace
}  // namespace brisknot::net
