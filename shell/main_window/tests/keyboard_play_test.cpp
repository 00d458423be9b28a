#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include "club_files/club_file.h"
#include "table/game_table/tests/key_player.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

// A key pressed where the keyboard's focus lies in the window.
void Press(TForm1& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = window.focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing holds the keyboard";
  QTest::keyClick(focus, key, modifiers);
}

// Presses `key` until the control holds the focus; false after a whole round.
bool WalkTo(TForm1& window, const QWidget* control, Qt::Key key = Qt::Key_Tab) {
  for (int presses = 0; presses < 40 && window.focusWidget() != control; ++presses) Press(window, key);
  return window.focusWidget() == control;
}

// The window on the screen and active, as the player sees it: the keyboard's
// focus and its marks live in the active window only.
TForm1& ShownMenu(TForm1& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  return window;
}

// From the menu to the table and back with key presses only: Tab to "New
// Player", Enter, the whole match, Escape on "Exit to menu".
TEST_F(MainWindowTest, AWholeMatchFromTheMenuAndBackByKeysAlone) {
  TForm1& window = ShownMenu(WindowAtMenu());
  // A shown window flies every card, which only slows the match down.
  settings_.Change([](settings::Settings& s) { s.cardFlights = false; });
  ASSERT_TRUE(WalkTo(window, window.menu()->NewPlayerButton()));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(window.screen(), Screen::kTable);
  const table::testing::KeyPlayer keys(*window.table(), *window.game());
  table::testing::MousePlayCounts counts;
  for (int step = 0; step < 20000 && !window.game()->state().match_over; ++step) {
    if (table::testing::MousePlayer(*window.table(), *window.game()).OpponentToMove()) {
      window.match()->PlayTick();
    } else {
      ASSERT_NO_FATAL_FAILURE(keys.Act(counts)) << "step " << step;
    }
  }
  ASSERT_TRUE(window.game()->state().match_over);
  EXPECT_GE(counts.deals, 2);
  EXPECT_TRUE(dialogs_.questions.empty());
  Press(window, Qt::Key_Escape);
  ASSERT_EQ(window.screen(), Screen::kMenu);
  bool recorded = false;
  for (int slot = 1; slot <= 5; ++slot) {
    const auto member = club_files::ReadMember(ClubFile(), slot);
    recorded |= member && member->name == "Tester" && member->matchCount == 1;
  }
  EXPECT_TRUE(recorded);
}

// Every button and icon of the menu is reached by Tab and by the arrows.
TEST_F(MainWindowTest, TabAndTheArrowsReachEveryMenuControl) {
  TForm1& window = ShownMenu(WindowAtMenu());
  MenuScreen& menu = *window.menu();
  std::vector<const QWidget*> controls = {menu.NewPlayerButton(), menu.OptionsButton(), menu.HistoryButton()};
  for (const char* icon : {"ImageAdvL1", "ImageAdvL2", "ImHp", "ImTR", "ImageAdvR1", "ImageAdvR2", "ImageAdvR3", "ImAc"}) {
    controls.push_back(menu.findChild<QWidget*>(icon));
  }
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    for (const QWidget* control : controls) {
      ASSERT_NE(control, nullptr);
      EXPECT_TRUE(WalkTo(window, control, key)) << control->objectName().toStdString() << " by key " << key;
    }
  }
}

// The button or icon the keyboard is on wears the buttons' focus mark.
TEST_F(MainWindowTest, TheMenuControlTheKeyboardIsOnShowsTheFocusMark) {
  TForm1& window = ShownMenu(WindowAtMenu());
  MenuScreen& menu = *window.menu();
  for (const QWidget* control : {static_cast<QWidget*>(menu.NewPlayerButton()), menu.findChild<QWidget*>("ImHp")}) {
    ASSERT_NE(control, nullptr);
    const QRect place = control->geometry();
    ASSERT_TRUE(WalkTo(window, menu.HistoryButton()));
    const QImage unmarked = menu.grab(place).toImage();
    ASSERT_TRUE(WalkTo(window, control));
    EXPECT_NE(menu.grab(place).toImage(), unmarked) << control->objectName().toStdString();
  }
}

// Enter chooses what holds the focus: the help icon opens the help; Space
// presses a button as a click does.
TEST_F(MainWindowTest, EnterAndSpaceChooseTheFocusedMenuControl) {
  TForm1& window = ShownMenu(WindowAtMenu());
  EXPECT_TRUE(window.menu()->NewPlayerButton()->toolTip().contains("Enter chooses"));
  ASSERT_TRUE(WalkTo(window, window.menu()->findChild<QWidget*>("ImHp")));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(dialogs_.opened.size(), 1u);
  EXPECT_TRUE(dialogs_.opened[0].toLocalFile().endsWith("index.html"));
  ASSERT_TRUE(WalkTo(window, window.menu()->NewPlayerButton(), Qt::Key_Left));
  Press(window, Qt::Key_Space);
  EXPECT_EQ(window.screen(), Screen::kTable);
}

// At the table: Escape asks before leaving a running match, F1 opens the help,
// Shift+F10 and the Menu key the window's menu.
TEST_F(MainWindowTest, EscapeF1AndShiftF10AtTheTableReachTheWindow) {
  TForm1& window = ShownMenu(WindowAtMenu());
  ASSERT_TRUE(WalkTo(window, window.menu()->NewPlayerButton()));
  Press(window, Qt::Key_Return);
  ASSERT_EQ(window.screen(), Screen::kTable);
  dialogs_.answerYes = false;
  Press(window, Qt::Key_Escape);
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(window.screen(), Screen::kTable);
  Press(window, Qt::Key_F1);
  ASSERT_EQ(dialogs_.opened.size(), 1u);
  EXPECT_TRUE(dialogs_.opened[0].toLocalFile().endsWith("index.html"));
  // The help lists every key of the table.
  QFile page(QFileInfo(dialogs_.opened[0].toLocalFile()).dir().filePath("computer.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString help = QString::fromUtf8(page.readAll());
  for (const char* key : {"Tab", "S", "P", "Enter", "D", "K", "Space", "Escape", "F1", "Shift+F10"}) {
    EXPECT_TRUE(help.contains(QString("<kbd>%1</kbd>").arg(key))) << key;
  }
  Press(window, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(window.popup()->isVisible());
  window.popup()->close();
  // What the window system sends for the Menu key, where the focus lies.
  QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, {});
  QApplication::sendEvent(window.focusWidget(), &menu_key);
  EXPECT_TRUE(window.popup()->isVisible()) << "the Menu key";
  window.popup()->close();
  dialogs_.answerYes = true;
  Press(window, Qt::Key_Escape);
  EXPECT_EQ(window.screen(), Screen::kMenu);
}

}  // namespace
}  // namespace brisknot::shell::testing
