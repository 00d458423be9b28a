/*
 * Checks what each menu click leads to. Every icon emits one ActionChosen with its own action, and
 * the window stays on the menu. Only the tournament icon also brings up the log-in notice. The
 * options button and the account icon each open a modal dialog and play the "WOpenFo" sound. The
 * options dialog's passport button opens the server info dialog inside it.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "shell/menu/menu_action.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

struct IconCase {
  const char* icon;  // the icon's object name
  MenuAction action;
  bool notice;  // the window answers with the "log in" notice
};

// Runs the same click test once for each IconCase below.
class MenuIconTest : public MainWindowTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(MenuIconTest, AnIconSaysWhatItStandsFor) {
  TForm1& window = WindowAtMenu();
  auto* icon = window.menu()->findChild<QLabel*>(GetParam().icon);
  ASSERT_NE(icon, nullptr);
  // The spy is attached before the click so the emitted action is caught.
  QSignalSpy chosen(window.menu(), &MenuScreen::ActionChosen);
  QTest::mouseClick(icon, Qt::LeftButton);
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.at(0).at(0).value<MenuAction>(), GetParam().action);
  // Notices are counted in the fixture's scripted dialogs, so any extra notice fails the case.
  EXPECT_EQ(dialogs_.notices.size(), GetParam().notice ? 1u : 0u);
  EXPECT_EQ(window.screen(), Screen::kMenu);
}

// Each case is named after its icon's object name, so a failure names the icon.
INSTANTIATE_TEST_SUITE_P(Icons, MenuIconTest,
                         ::testing::Values(IconCase{"ImageAdvL1", MenuAction::kOtherGames, false},
                                           IconCase{"ImageAdvL2", MenuAction::kDownload, false},
                                           IconCase{"ImHp", MenuAction::kHelp, false},
                                           IconCase{"ImTR", MenuAction::kTournament, true},
                                           IconCase{"ImageAdvR1", MenuAction::kSupportUs, false},
                                           IconCase{"ImageAdvR2", MenuAction::kWorldTopTen, false},
                                           IconCase{"ImageAdvR3", MenuAction::kStatistics, false},
                                           IconCase{"ImAc", MenuAction::kAccount, false}),
                         [](const auto& info) { return std::string(info.param.icon); });

TEST_F(MainWindowTest, TheOptionsButtonOpensTheOptionsOverTheMenu) {
  TForm1& window = WindowAtMenu();
  ASSERT_TRUE(window.menu()->OptionsButton()->isEnabled());
  QTest::mouseClick(window.menu()->OptionsButton(), Qt::LeftButton);
  auto* options = window.findChild<QDialog*>("TFormOptions");
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  EXPECT_TRUE(options->isModal());
  // The last recorded effect must be the one for opening a window.
  EXPECT_EQ(sounds_.effects.back(), "WOpenFo");
  // Closes the modal dialog so it does not outlive the test.
  options->close();
}

TEST_F(MainWindowTest, TheAccountIconOpensTheAccountWindow) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->findChild<QLabel*>("ImAc"), Qt::LeftButton);
  auto* account = window.findChild<QDialog*>("TFAcc1");
  ASSERT_NE(account, nullptr);
  EXPECT_TRUE(account->isVisible());
  EXPECT_TRUE(account->isModal());
  EXPECT_EQ(sounds_.effects.back(), "WOpenFo");
  account->close();
}

TEST_F(MainWindowTest, TheOptionsPassportButtonOpensThePassport) {
  TForm1& window = WindowAtMenu();
  QTest::mouseClick(window.menu()->OptionsButton(), Qt::LeftButton);
  auto* options = window.findChild<QDialog*>("TFormOptions");
  ASSERT_NE(options, nullptr);
  auto* passport = options->findChild<QPushButton*>("passport");
  ASSERT_TRUE(passport && passport->isEnabled());
  QTest::mouseClick(passport, Qt::LeftButton);
  // The server info dialog is looked up as a child of the options dialog, not of the main window.
  auto* opened = options->findChild<QDialog*>("TFormServerInfo");
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  opened->close();
  options->close();
}

}  // namespace
}  // namespace brisknot::shell::testing
