/*
 * Checks how a member's record changes after a match, when a match count completes a cycle, and
 * how the reveal code reacts to typed text.
 */
#include <gtest/gtest.h>

#include "shell/matches/match_record.h"
#include "shell/main_window/reveal_code.h"

namespace brisknot::shell {
namespace {

TEST(MatchRecord, ANewPlayerStartsFromTheFirstMatch) {
  // With no earlier record the match is the first: count 1, cycle score 37, rating 3.7.
  const club_files::MemberRecord record = RecordAfterMatch(std::nullopt, {"Neo", "12345", 37});
  EXPECT_EQ(record.name, "Neo");
  EXPECT_EQ(record.password, "12345");
  EXPECT_EQ(record.matchCount, 1);
  EXPECT_EQ(record.cycleScore, 37);
  EXPECT_DOUBLE_EQ(record.rating, 3.7);
}

TEST(MatchRecord, AMemberMovesByTheClubRatingFormula) {
  const club_files::MemberRecord before{"Old", 2.5, 4, 20, "pw"};
  // Before: count 4, cycle score 20, rating 2.5; after a score of 37 the count is 5, the cycle
  // score 20 + 37 = 57 and the rating 2.74.
  const club_files::MemberRecord record = RecordAfterMatch(before, {"Old", "pw", 37});
  EXPECT_EQ(record.matchCount, 5);
  EXPECT_EQ(record.cycleScore, 57);
  EXPECT_DOUBLE_EQ(record.rating, 2.74);
}

TEST(MatchRecord, TheTwentiethMatchCompletesACycle) {
  // Counts 19, 20 and 40 give false, true, true, so every multiple of 20 completes a cycle.
  EXPECT_FALSE(CompletesCycle({"A", 0, 19, 0, ""}));
  EXPECT_TRUE(CompletesCycle({"A", 0, 20, 0, ""}));
  EXPECT_TRUE(CompletesCycle({"A", 0, 40, 0, ""}));
}

// Typing 6194 one character at a time returns false each time; the closing 7 returns true and
// reveals. The whole code typed again hides it; a stray character in front spoils it until Reset.
TEST(RevealCode, TheCodeTogglesAndOtherTypingSpoilsItUntilReset) {
  RevealCode code;
  for (QChar c : QString("6194")) EXPECT_FALSE(code.Type(c));
  EXPECT_TRUE(code.Type("7"));
  EXPECT_TRUE(code.revealed());
  EXPECT_TRUE(code.Type("61947"));
  EXPECT_FALSE(code.revealed());
  EXPECT_FALSE(code.Type("x61947"));
  code.Reset();
  EXPECT_TRUE(code.Type("61947"));
}

}  // namespace
}  // namespace brisknot::shell
