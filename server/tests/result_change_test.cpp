/*
 * Tests the reading of result changes written as a sign, a score and an id ("+score:id" adds,
 * "-score:id" deletes), and ChangesTopList, which says whether such a change alters a list of the
 * best results. BestThree builds a ranked list of three, and the parameterized cases place added
 * or deleted results above, between, equal to and below it, with list limits of three and five.
 */
#include <gtest/gtest.h>

#include "server/storage/result_change.h"

namespace brisknot::server {
namespace {

TEST(ResultChangeTest, ReadsAddedAndDeletedResultsAndNothingElse) {
  // The first character is the sign; what follows may itself be negative, so "+-20:6" adds a score
  // of -20.
  const auto added = ParseResultChange("+-20:6");
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->added);
  EXPECT_EQ(added->score, -20);
  EXPECT_EQ(added->id, 6);
  const auto deleted = ParseResultChange("-500:1");
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(deleted->added);
  EXPECT_EQ(deleted->score, 500);
  // Rejected in turn: empty, no colon, empty id, unknown sign, trailing text, non-numeric score,
  // wrong separator.
  for (const char* text : {"", "+5", "+5:", "*5:1", "+5:1x", "+x:1", "-5;1"}) {
    EXPECT_FALSE(ParseResultChange(text)) << text;
  }
}

// The best three of a game id: 900 (id 4), 700 (id 2), 700 (id 7).
std::vector<RankedResult> BestThree() {
  std::vector<RankedResult> list;
  for (const auto [score, id] : {std::pair{900, 4}, {700, 2}, {700, 7}}) {
    Result result;
    result.score = score;
    result.id = id;
    // The rank is the 1-based position, taken from the size before the push: 1, 2, 3.
    list.push_back({result, static_cast<long long>(list.size()) + 1});
  }
  return list;
}

struct TopListCase {
  const char* name;
  std::size_t limit;
  ResultChange change;
  bool changes;
};

class TopListChangeTest : public ::testing::TestWithParam<TopListCase> {};

TEST_P(TopListChangeTest, OnlyAResultAmongTheBestChangesTheList) {
  EXPECT_EQ(ChangesTopList(BestThree(), GetParam().limit, GetParam().change), GetParam().changes);
}

// Traced against 900/4, 700/2, 700/7: an added 700 with id 5 comes before id 7 and enters, while
// id 8 comes after it and does not; with limit 5 the list has room, so even 100 enters; deleting
// 700/7 removes a listed entry, 700/8 is not listed.
INSTANTIATE_TEST_SUITE_P(
    Changes, TopListChangeTest,
    ::testing::Values(TopListCase{"AddedAbove", 3, {true, 1000, 9}, true},
                      TopListCase{"AddedBetween", 3, {true, 800, 9}, true},
                      TopListCase{"AddedEqualToTheLastEarlier", 3, {true, 700, 5}, true},
                      TopListCase{"AddedEqualToTheLastLater", 3, {true, 700, 8}, false},
                      TopListCase{"AddedBelow", 3, {true, 100, 9}, false},
                      TopListCase{"AddedBelowAShortList", 5, {true, 100, 9}, true},
                      TopListCase{"DeletedFromTheList", 3, {false, 700, 7}, true},
                      TopListCase{"DeletedBelow", 3, {false, 700, 8}, false}),
    [](const ::testing::TestParamInfo<TopListCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brisknot::server
