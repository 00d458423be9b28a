#include "net/game_messages.h"

#include <gtest/gtest.h>

namespace brisknot::net {
namespace {

using engine::CardCode;
using engine::LanRole;

struct LayoutCase {
  GameMessage message;
  LanRole sender;
  std::string text;
};

// The texts as the other program writes them, character for character.
const LayoutCase kLayouts[] = {
    {{GameCommand::Begin}, LanRole::Host, "hbegin ### ######### ######### ######"},
    {{GameCommand::Take, 1}, LanRole::Client, "htake1#### ######### ######### #####2"},
    {{GameCommand::Take, 2}, LanRole::Host, "htake2#### ######### ######### #####1"},
    {{GameCommand::Discard, 0, {'\xC4', '\xEF'}}, LanRole::Host, "hputskucha\xC4\xEF######## ######### #####1"},
    {{GameCommand::Discard, 0, {'1', '\xF7'}}, LanRole::Client, "hputskucha1\xF7######## ######### #####2"},
    {{GameCommand::Knock, 0, CardCode::Empty(), 7}, LanRole::Client, "hputsstol07#########################2"},
    {{GameCommand::Knock, 0, CardCode::Empty(), 11}, LanRole::Host, "hputsstol11#########################1"},
    {{GameCommand::DealEnd}, LanRole::Host, "hendpu ### ######### ######### #####1"},
    {{GameCommand::MatchEnd}, LanRole::Host, "hendko ### ######### ######### #####1"},
};

TEST(GameMessagesTest, EveryMessageHasItsExactLayoutAndReadsBack) {
  for (const LayoutCase& c : kLayouts) {
    EXPECT_EQ(EncodeGameMessage(c.message, c.sender), c.text);
    ASSERT_EQ(c.text.size(), kGameMessageLength);
    const auto decoded = DecodeGameMessage(c.text);
    ASSERT_TRUE(decoded) << c.text;
    EXPECT_EQ(decoded->command, c.message.command);
    EXPECT_EQ(decoded->source, c.message.source);
    EXPECT_EQ(decoded->card, c.message.card);
    EXPECT_EQ(decoded->slot, c.message.slot);
  }
}

TEST(GameMessagesTest, AnythingOffTheLayoutIsNoMessage) {
  for (const std::string bad : {
           "htakeX#### ######### ######### #####2",  // the pile is a digit
           "htake1#### ######### ######### #####",    // one short
           "htake1#### ######### ######### #####2#",  // one long
           "htake1####_######### ######### #####2",   // filler changed
           "hputsstol1##########################2",   // one-digit slot
           "hendpo ### ######### ######### #####1",   // unknown word
       }) {
    EXPECT_FALSE(DecodeGameMessage(bad)) << bad;
  }
}

TEST(GameMessagesTest, PrefixesOfAMessageCanStillBecomeOne) {
  const std::string take = "htake1#### ######### ######### #####2";
  EXPECT_EQ(MatchGameMessage("h"), Match::Prefix);
  EXPECT_EQ(MatchGameMessage(take.substr(0, 20)), Match::Prefix);
  EXPECT_EQ(MatchGameMessage(take + "htake"), Match::Whole);
  EXPECT_EQ(MatchGameMessage("hx"), Match::No);
  EXPECT_EQ(MatchGameMessage("htake1## "), Match::No);
}

}  // namespace
}  // namespace brisknot::net
