/*
 * Checks the intro and the menu: where the title's letters stand, how each title colour style
 * moves a pixel's channels, and how the window goes from the intro to the menu. The timer is
 * driven by calling Timer1Timer directly, one call per tick, so frames, lamp phases and menu
 * animations can be stepped and compared. The last test writes a member into the club file and
 * reads the member button's text in both list modes.
 */
#include <QTest>

#include "shell/menu/intro_title.h"
#include "shell/menu/menu_lamps.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/menu/title_colour.h"

namespace brisknot::shell::testing {
namespace {

TEST(IntroTitle, LettersStand26ApartAroundTheMiddle) {
  // Two letters centred on the middle: 355 and 381, 26 apart.
  EXPECT_EQ(IntroLetterPositions("AB"), (std::vector<int>{355, 381}));
  // After a wide letter the rest moves 8 right and the start 5 left; I is
  // drawn 3 further right and pulls the rest 12 left, the start 6 right.
  EXPECT_EQ(IntroLetterPositions("WAI"), (std::vector<int>{342 - 5 + 6, 368 - 5 + 6 + 8, 394 - 5 + 6 + 8 + 3}));
  EXPECT_EQ(IntroLetterPositions("IA"), (std::vector<int>{355 + 6 + 3, 381 + 6 - 12}));
  // Twelve letters yield only ten positions.
  EXPECT_EQ(IntroLetterPositions("ABCDEFGHIJKL").size(), 10u);
}

TEST(TitleColour, StylesMoveTheChannels) {
  QImage red(1, 1, QImage::Format_ARGB32);
  red.setPixel(0, 0, qRgba(200, 40, 20, 255));
  const auto pixel = [&](int style) { return RecolourTitle(red, style).pixel(0, 0); };
  // Style 1 leaves the pixel as it is.
  EXPECT_EQ(pixel(1), qRgba(200, 40, 20, 255));
  EXPECT_EQ(pixel(2), qRgba(200, 14 + 74, 14, 255));  // B' = round(0.7 * 20), G' = B' + round(186 * 0.4)
  // Styles 3 to 7 copy or swap channels; style 3 sets G to R's 200, and style 4 swaps R and G.
  EXPECT_EQ(pixel(3), qRgba(200, 200, 20, 255));
  EXPECT_EQ(pixel(4), qRgba(40, 200, 20, 255));
  EXPECT_EQ(pixel(5), qRgba(20, 200, 200, 255));
  EXPECT_EQ(pixel(6), qRgba(20, 40, 200, 255));
  EXPECT_EQ(pixel(7), qRgba(200, 40, 200, 255));
  // Style 7 wraps round to 1.
  EXPECT_EQ(NextTitleColourStyle(7), 1);
  EXPECT_EQ(NextTitleColourStyle(3), 4);
}

TEST_F(MainWindowTest, AKeyEndsTheIntroAndTheMenuAnimates) {
  TForm1& window = MakeWindow();
  ASSERT_TRUE(window.StartUp());
  EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor) << "the program's own arrow";
  const QImage before = window.intro()->Frame();
  // One direct call stands for one timer tick.
  window.Timer1Timer();
  EXPECT_NE(window.intro()->Frame(), before) << "the title and figures are drawn on every tick";
  QTest::keyClick(window.intro(), Qt::Key_Space);
  ASSERT_EQ(window.screen(), Screen::kMenu);
  EXPECT_EQ(window.intro(), nullptr) << "the intro shows once: its pictures go with it";
  const int phase = window.menu()->LampPhase();
  window.Timer1Timer();
  // One tick moves the lamps one phase on, wrapping at kLampPhases.
  EXPECT_EQ(window.menu()->LampPhase(), (phase + 1) % kLampPhases);
  // The first animation plays to its last frame and stays there while the
  // second one plays.
  EXPECT_EQ(window.menu()->AnimationFrame(1), 0);
  int ticks = 0;
  int firstFrame = window.menu()->AnimationFrame(0);
  // The cap of 1000 ticks ends the loop if the second animation never starts.
  while (window.menu()->AnimationFrame(1) == 0 && ++ticks < 1000) {
    window.Timer1Timer();
    ASSERT_GE(window.menu()->AnimationFrame(0), firstFrame) << "the first animation does not start over";
    firstFrame = window.menu()->AnimationFrame(0);
  }
  // The first animation stays on frame 25 once the second has begun.
  EXPECT_EQ(window.menu()->AnimationFrame(0), 25);
  EXPECT_GT(window.menu()->AnimationFrame(1), 0);
  const auto* icon = window.menu()->findChild<QLabel*>("ImTR");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->cursor().shape(), Qt::BitmapCursor) << "the icons wear the program's hand";
  // At window size 1 the list sits at its base position.
  EXPECT_EQ(window.menu()->MemberButton(1)->geometry(), QRect(180, 265, 400, 30));
  EXPECT_EQ(window.menu()->NewPlayerButton()->geometry(), QRect(280, 265 + 150 + 10, 200, 30));
}

TEST_F(MainWindowTest, ModeSwitchesTheListBetweenScoresAndRatings) {
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  club_files::InsertMember({"Rated", 2.5, 41, 12, "pw"}, ClubFile(), club_files::CycleState::kRunning,
                     club_files::ClubAccess::kWritable);
  TForm1& window = WindowAtMenu();
  // Scores: name, cycle position (41 mod 20), cycle score.
  EXPECT_EQ(window.menu()->MemberButton(1)->text(), "Rated" + QString(15, ' ') + "    " + "  1" + "    " + "    12");
  QPushButton* mode = nullptr;
  for (auto* button : window.menu()->findChildren<QPushButton*>()) {
    if (button->text() == "Mode") mode = button;
  }
  ASSERT_NE(mode, nullptr);
  QTest::mouseClick(mode, Qt::LeftButton);
  EXPECT_EQ(window.settings().clubTableMode, settings::ClubTableMode::kRatings);
  // Ratings: name, match count, rating.
  EXPECT_EQ(window.menu()->MemberButton(1)->text(), "Rated" + QString(15, ' ') + "  " + "     41" + "  " + "  2,50");
}

}  // namespace
}  // namespace brisknot::shell::testing
