#include "club_files/member_list.h"
#include "club_fixture.h"

#include <gtest/gtest.h>

namespace brisknot::club_files {
namespace {

using testing::MakeClub;

TEST(MemberList, FortyMatchesStandAtCyclePositionZero) {
  const ClubLines lines = MakeClub({{"Ann", 2.74, 40, -17}, {"Bob", -0.05, 7, 3}});
  const auto cycle = MemberButtonTexts(lines, MemberListView::kCycle);
  EXPECT_EQ(cycle[0], "Ann                       0       -17");
  EXPECT_EQ(cycle[1], "Bob                       7         3");
  EXPECT_EQ(cycle[2], "####################    ###    ######");
  const auto totals = MemberButtonTexts(lines, MemberListView::kTotals);
  EXPECT_EQ(totals[0], "Ann                        40    2,74");
  EXPECT_EQ(totals[1], "Bob                         7   -0,05");
  EXPECT_EQ(totals[4], "####################  #######  ######");
  EXPECT_TRUE(HoldsMember(lines.members[1]));
  EXPECT_FALSE(HoldsMember(lines.members[2]));
}

TEST(MemberList, TopThreeShowNameAndScore) {
  const auto texts = TopThreeTexts(MakeClub({}));
  EXPECT_EQ(texts[0], "Top1                     100");
  EXPECT_EQ(texts[2], "Top3                      80");
}

TEST(MemberList, FittingCutsTheNameFromPositionTwentyBack) {
  const std::string longName = "ABCDEFGHIJKLMNOPQRST    3    -17";  // 32 characters
  const std::string shortName = "Ann                     3    -17";
  const std::string freeSlot = "####################    ###    ######";
  struct Case {
    std::string text;
    int pixelsPerCharacter;
    int limit;
    std::string fitted;
  };
  const std::vector<Case> cases = {
      {longName, 8, 361, longName},                                   // fits already
      {longName, 11, 351, "ABCDEFGHIJKLMNOP...    3    -17"},          // one letter went
      {longName, 12, 325, "ABCDEFGHIJKL...    3    -17"},              // five letters went
      {longName, 100, 351, "...D    3    -17"},                        // even position 5 went
      {shortName, 12, 351, "Ann                  3    -17"},            // only blanks went
      {freeSlot, 11, 361, "###############    ###    ######"},        // only "#" went
  };
  for (const Case& c : cases) {
    const TextWidth width = [&c](std::string_view text) {
      return static_cast<int>(text.size()) * c.pixelsPerCharacter;
    };
    EXPECT_EQ(FitToWidth(c.text, c.limit, width), c.fitted) << c.text << " at " << c.pixelsPerCharacter;
  }
}

}  // namespace
}  // namespace brisknot::club_files
