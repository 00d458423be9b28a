#include <QAction>
#include <QContextMenuEvent>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <array>

#include "shell/openings/popup_items.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "table/game_table/tests/mouse_player.h"

namespace brisknot::shell::testing {
namespace {

struct ExpectedItem {
  PopupAction action;
  const char* caption;  // in English
  bool atIntro;
  bool atMenu;
  bool atTable;
};

// The right-click menu in its order; a separator stands before "Speed".
constexpr std::array<ExpectedItem, 9> kExpected{{
    {PopupAction::kGeneralScore, "General score", false, false, true},
    {PopupAction::kExitToMenu, "Exit to menu", false, false, true},
    {PopupAction::kChangeName, "To change a name", false, false, true},
    {PopupAction::kHint, "Hint", false, false, true},
    {PopupAction::kSpeed, "Speed", true, true, true},
    {PopupAction::kHelp, "Help", true, true, true},
    {PopupAction::kAbout, "About", true, true, true},
    {PopupAction::kRadio, "Radio", false, true, true},
    {PopupAction::kChat, "Chat", false, true, true},
}};
constexpr size_t kSeparatorBefore = 4;

TEST(PopupItems, EachActionOnceInOrderEnabledOnlyWhereItWorks) {
  ASSERT_EQ(PopupItems().size(), kExpected.size());
  for (size_t i = 0; i < kExpected.size(); ++i) {
    const PopupItem& item = PopupItems()[i];
    SCOPED_TRACE(kExpected[i].caption);
    EXPECT_EQ(item.action, kExpected[i].action);
    EXPECT_EQ(item.separatorBefore, i == kSeparatorBefore);
    EXPECT_EQ(PopupItemEnabled(item, PopupMoment::kIntro), kExpected[i].atIntro);
    EXPECT_EQ(PopupItemEnabled(item, PopupMoment::kMenu), kExpected[i].atMenu);
    EXPECT_EQ(PopupItemEnabled(item, PopupMoment::kTable), kExpected[i].atTable);
  }
}

// The window's menu, item by item, on the intro, at the menu and at the table.
void ExpectPopup(const TForm1& window, PopupMoment moment) {
  const QList<QAction*> actions = window.popup()->actions();
  ASSERT_EQ(size_t(actions.size()), kExpected.size() + 1);
  for (size_t i = 0, item = 0; i < size_t(actions.size()); ++i) {
    if (i == kSeparatorBefore) {
      EXPECT_TRUE(actions[i]->isSeparator());
      continue;
    }
    const ExpectedItem& expected = kExpected[item++];
    EXPECT_EQ(actions[i]->text(), expected.caption);
    const bool enabled = moment == PopupMoment::kIntro  ? expected.atIntro
                         : moment == PopupMoment::kMenu ? expected.atMenu
                                                        : expected.atTable;
    EXPECT_EQ(actions[i]->isEnabled(), enabled) << expected.caption;
  }
}

TEST_F(MainWindowTest, ThePopupOffersTheMatchItemsOnlyAtTheTableAndRadioAndChatAfterTheIntro) {
  TForm1& window = MakeWindow();
  ASSERT_TRUE(window.StartUp());
  ExpectPopup(window, PopupMoment::kIntro);
  // The intro ends at a key.
  QTest::keyClick(window.intro(), Qt::Key_Space);
  ASSERT_EQ(window.screen(), Screen::kMenu);
  ExpectPopup(window, PopupMoment::kMenu);
  window.ChooseMember(kNewPlayerSlot);
  ASSERT_EQ(window.screen(), Screen::kTable);
  ExpectPopup(window, PopupMoment::kTable);
  // "Exit to menu" asks, forfeits and returns to the menu.
  window.popup()->actions()[1]->trigger();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(window.screen(), Screen::kMenu);
  ExpectPopup(window, PopupMoment::kMenu);
}

// "Speed" and "About" open their windows at the menu with the opening sound;
// the speed chosen there is the game's at once.
TEST_F(MainWindowTest, SpeedAndAboutOpenTheirWindows) {
  struct Case {
    int entry;  // among the menu's actions, the separator counted
    const char* window;
    int speedAfter;
  };
  const Case cases[] = {{5, "TFormSpeed", 6}, {7, "TFormAbout", 6}};
  TForm1& window = WindowAtMenu();
  for (const Case& step : cases) {
    QString opened;
    QTimer::singleShot(0, [&opened] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog) return;
      opened = dialog->objectName();
      // The speed slider has the focus: End moves it to the fastest.
      QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_End);
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    sounds_.effects.clear();
    window.popup()->actions()[step.entry]->trigger();
    EXPECT_EQ(opened, step.window);
    EXPECT_EQ(sounds_.effects, std::vector<std::string>{"WOpenFo"}) << step.window;
    EXPECT_EQ(settings_.Get().cardFlightSpeed, step.speedAfter) << step.window;
  }
}

// A right click on a card, the pile or the knock place speaks it on the
// release: the window's menu must not open on the press and take the mouse.
// Elsewhere on the table the menu opens.
TEST_F(MainWindowTest, ARightClickOnACardOrThePilesSpeaksItAndOpensNoMenu) {
  TForm1& window = WindowAtMenu();
  window.ChooseMember(kNewPlayerSlot);
  ASSERT_EQ(window.screen(), Screen::kTable);
  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  mouse.PressMain();  // "To Begin"
  const engine::DealState& deal = window.game()->state();
  ASSERT_GT(deal.table.pile.count, 0);
  mouse.RightClickAt(mouse.SlotPoint(engine::Seat::Local, 1));
  EXPECT_FALSE(window.popup()->isVisible());
  mouse.RightClickAt(mouse.PilePoint(table::kDiscardColumn));
  EXPECT_FALSE(window.popup()->isVisible());
  mouse.RightClickAt(mouse.PilePoint(table::kStockColumn));
  EXPECT_FALSE(window.popup()->isVisible());
  mouse.RightClickAt(mouse.PilePoint(table::kKnockColumn));
  EXPECT_FALSE(window.popup()->isVisible());
  const std::vector<engine::CardCode> named{deal.hand(engine::Seat::Local).slot(1).code, deal.table.pile.Top().code};
  EXPECT_EQ(sounds_.spoken, named);
  mouse.RightClickAt(window.table()->Layout().deal_counter.center());
  EXPECT_TRUE(window.popup()->isVisible());
  window.popup()->hide();
}

// The radio picture's right click opens the radio window (here: says what
// it misses), and not the window's menu.
TEST_F(MainWindowTest, ARightClickOnTheRadioPictureOpensTheRadioNotTheMenu) {
  TForm1& window = WindowAtMenu();
  auto* picture = window.findChild<RadioPicture*>("RadioPicture");
  ASSERT_NE(picture, nullptr);
  // The test screen is too small for the window sizes that show it.
  picture->show();
  const QPoint at = picture->rect().center();
  QTest::mousePress(picture, Qt::RightButton, {}, at);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
  QApplication::sendEvent(picture, &menu);
  EXPECT_FALSE(window.popup()->isVisible());
  QTest::mouseRelease(picture, Qt::RightButton, {}, at);
  EXPECT_FALSE(window.popup()->isVisible());
  ASSERT_EQ(dialogs_.notices.size(), 1u);
  EXPECT_EQ(dialogs_.notices[0], "Can`t find QelRadio.rad + QelRadio02.dll");
}

}  // namespace
}  // namespace brisknot::shell::testing
