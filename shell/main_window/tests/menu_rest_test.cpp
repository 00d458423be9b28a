// The intro's and the menu's main loop stands while the window cannot be seen.
#include <QTest>

#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/menu/menu_lamps.h"

namespace brisknot::shell::testing {
namespace {

// showNormal also restores a minimized window; the exposure wait fails the test fatally if the
// window never appears.
void ShowAndWait(TForm1& window) {
  window.showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// Timer1 stops when the window is minimized or hidden and restarts at 20 ms when it shows again.
TEST_F(MainWindowTest, TheMenuRestsWhileItsWindowCannotBeSeen) {
  TForm1& window = WindowAtMenu();
  ShowAndWait(window);
  ASSERT_TRUE(window.timer1().isActive());
  window.showMinimized();
  EXPECT_FALSE(window.timer1().isActive()) << "minimized: the lamps light for no one";
  ShowAndWait(window);
  EXPECT_TRUE(window.timer1().isActive());
  EXPECT_EQ(window.timer1().interval(), 20);
  const int phase = window.menu()->LampPhase();
  // Drives one tick by hand, which must advance the lamp phase by exactly one, wrapping at
  // kLampPhases.
  window.Timer1Timer();
  EXPECT_EQ(window.menu()->LampPhase(), (phase + 1) % kLampPhases) << "the lamps go on where they stood";
  window.hide();
  EXPECT_FALSE(window.timer1().isActive());
  ShowAndWait(window);
  EXPECT_TRUE(window.timer1().isActive());
}

// Same rule during the intro: the timer stops while minimized and resumes on showing, still on the
// intro screen.
TEST_F(MainWindowTest, TheIntroRestsWhileItsWindowCannotBeSeen) {
  TForm1& window = MakeWindow();
  ASSERT_TRUE(window.StartUp());
  ShowAndWait(window);
  ASSERT_TRUE(window.timer1().isActive());
  window.showMinimized();
  EXPECT_FALSE(window.timer1().isActive());
  ShowAndWait(window);
  EXPECT_TRUE(window.timer1().isActive());
  ASSERT_EQ(window.screen(), Screen::kIntro);
}

TEST_F(MainWindowTest, TheTableKeepsTheMenusLoopAtRestWhenTheWindowShowsAgain) {
  TForm1& window = WindowAtMenu();
  ShowAndWait(window);
  window.showMinimized();
  // Choosing a member while minimized moves to the table. Showing the window again must then leave
  // timer1 stopped, since the match plays on its own timer.
  window.ChooseMember(6);
  ASSERT_EQ(window.screen(), Screen::kTable);
  ShowAndWait(window);
  EXPECT_FALSE(window.timer1().isActive()) << "the match plays on its own timer";
}

}  // namespace
}  // namespace brisknot::shell::testing
