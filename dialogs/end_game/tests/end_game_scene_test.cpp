#include <gtest/gtest.h>

#include "dialogs/end_game/end_game_scene.h"

namespace brisknot::dialogs {
namespace {

struct Case {
  const char* name;
  CycleOutcome outcome;
  const char* sound;
  const char* animation;
  std::array<const char*, 4> rows;
  int medalPlace;  // 0 outside the top ten
  const char* emblem;
  bool rewardLine;
  int firstRowTop;
};

const Case kCases[] = {
    {"ClubCycleEqualToTheFifthEntersAtFive", {CycleKind::kComputer, 5, 125, 0}, "WFiGood", "GEndGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: 125", "You are among the ten best players!"}, 5,
     "GClubF", false, 100},
    {"ClubCycleOutsideTheTopTen", {CycleKind::kComputer, 0, -30, 0}, "WFiBads", "GEndBads",
     {"Our regrets...", "Your result could be better", "Result: -30", "You are not among the ten best players..."},
     0, "GClubF", false, 100},
    {"ComputerCycleOfALoggedInMemberIsAMaster", {CycleKind::kComputer, 1, 410, 0}, "WFiBest", "GEndBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 410", "You become a Master of the Order!"},
     1, "GClubF", false, 100},
    {"NetworkCycleIsABachelor", {CycleKind::kNetwork, 1, 90, 0}, "WFiBest", "GEndBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 90", "You become a Bachelor of the Order!"},
     1, "GClubG", false, 100},
    {"AccountCycleAtFourteen", {CycleKind::kAccount, 14, 200, 0}, "WFiBads", "GEndBads",
     {"Our regrets...", "Your result could be better", "Result: 200 ; Place: 14",
      "You are not among the ten best players..."},
     0, "GClubB", false, 100},
    {"AccountCycleFirstWithItsReward", {CycleKind::kAccount, 1, 300, 25}, "WFiBest", "GEndBest",
     {"CONGRATULATIONS!!!", "Your result - the best!", "Result: 300", "You become the Vice-President of the order!"},
     1, "GClubB", true, 80},
    {"AccountRewardNotCreditedShowsNoRewardLine", {CycleKind::kAccount, 4, 150, -1}, "WFiGood", "GEndGood",
     {"CONGRATULATIONS!!!", "Good result!", "Result: 150", "You are among the ten best players!"}, 4,
     "GClubB", false, 100},
};

class EndGameSceneTest : public testing::TestWithParam<Case> {};

TEST_P(EndGameSceneTest, ChoosesTheSoundPicturesAndTexts) {
  const Case& c = GetParam();
  const EndGameScene scene = ComposeEndGame(c.outcome, false);
  EXPECT_STREQ(scene.sound, c.sound);
  EXPECT_EQ(scene.animation.name, c.animation);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(scene.rows[i].text, c.rows[i]) << "row " << i + 1;
  EXPECT_EQ(scene.medalPlace, c.medalPlace);
  EXPECT_EQ(scene.emblem, c.emblem);
  EXPECT_EQ(scene.reward.has_value(), c.rewardLine);
  EXPECT_EQ(scene.rows[0].top, c.firstRowTop);
  EXPECT_EQ(scene.accountBadge, c.outcome.kind == CycleKind::kAccount);
}

INSTANTIATE_TEST_SUITE_P(Cycles, EndGameSceneTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EndGameScene, ARewardRaisesTheRowsAndLiftsTheMedal) {
  const EndGameScene scene = ComposeEndGame({CycleKind::kAccount, 1, 300, 25}, false);
  EXPECT_EQ((std::array{scene.rows[0].top, scene.rows[1].top, scene.rows[2].top, scene.rows[3].top}),
            (std::array{80, 120, 160, 200}));
  EXPECT_EQ(scene.medalAt, QPoint(173, 240));
  ASSERT_TRUE(scene.reward);
  EXPECT_EQ(scene.reward->line.text, "You get 25 Qels!!!");
  EXPECT_EQ(scene.reward->line.top, 360);
  EXPECT_EQ(scene.reward->amount.text, "25");
  EXPECT_EQ(scene.reward->amount.pixels, 44);
  EXPECT_EQ(ComposeEndGame({CycleKind::kComputer, 3, 10, 0}, false).medalAt, QPoint(173, 370));
}

TEST(EndGameScene, TheAnimationHoldsOnItsLastFrameOrLoops) {
  struct Frames {
    long long place;
    int stop, still;
  };
  for (const Frames f : {Frames{1, 25, 25}, Frames{7, 24, 24}, Frames{0, 0, 3}}) {
    const SceneAnimation animation = ComposeEndGame({CycleKind::kComputer, f.place, 0, 0}, false).animation;
    EXPECT_EQ(animation.stopFrame, f.stop) << f.place;
    EXPECT_EQ(animation.stillFrame, f.still) << f.place;
  }
}

TEST(EndGameScene, TheDecoratedLookHasItsOwnColoursPlacesAndEmblems) {
  const EndGameScene top = ComposeEndGame({CycleKind::kAccount, 2, 120, 10}, true);
  EXPECT_EQ(top.rows[0].colour, QColor(Qt::yellow));
  EXPECT_EQ(top.rows[2].colour, QColor(0, 200, 0));
  EXPECT_EQ(top.rows[0].top, 40);
  EXPECT_EQ(top.medalPlace, 2);
  EXPECT_EQ(top.medalAt, QPoint(248, 27));
  EXPECT_EQ(top.emblem, "GifB");
  EXPECT_EQ(top.rowsLeft, 0);
  ASSERT_TRUE(top.reward);
  EXPECT_EQ(top.reward->line.colour, QColor(0, 200, 0));
  EXPECT_LE(top.reward->coin.y() + top.reward->coinSide, 150);  // inside the lower band

  const EndGameScene regrets = ComposeEndGame({CycleKind::kNetwork, 0, -5, 0}, true);
  EXPECT_EQ(regrets.rows[2].colour, QColor(Qt::red));
  EXPECT_EQ(regrets.rows[1].pixels, 18);
  EXPECT_EQ(regrets.emblem, "GifG");

  const EndGameScene plain = ComposeEndGame({CycleKind::kNetwork, 0, -5, 0}, false);
  EXPECT_EQ(plain.rows[0].colour, QColor(0x00, 0x00, 0x80));
  EXPECT_EQ(plain.rows[2].colour, QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(plain.rows[1].pixels, 20);
}

}  // namespace
}  // namespace brisknot::dialogs
