/*
 * Tests drive the main window's world top ten icon against a club server holding known results,
 * started once for the whole suite. The first test checks that the click plays the window-opening
 * sound and opens a modal top ten window on the Windows score view with four rows. It then
 * switches to the second tab, closes with OK, and checks that the next opening shows the same
 * view. The second test starts its own server whose configuration pauses the top ten, and checks
 * that a notice appears with no window and no sound.
 */
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "online/club/tests/club_server_process.h"
#include "online/server_read/server_read_window.h"
#include "online/standings/standings_list.h"
#include "online/standings/tests/known_results_club.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "ui/text/word_text.h"

namespace brisknot::shell::testing {
namespace {

using online::testing::KnownResultsClub;
using online::TopTenView;

// The menu's world top ten icon, at a club holding known results.
class WorldTopTenTest : public MainWindowTest {
 protected:
  static void SetUpTestSuite() { KnownResultsClub::Start(); }
  static void TearDownTestSuite() { KnownResultsClub::Stop(); }

  // Clicks the icon label by object name, then looks up the top ten window by its object name;
  // null means the click opened none.
  online::TFormServerRead* ClickWorldTopTen(TForm1& window) {
    QTest::mouseClick(window.menu()->findChild<QLabel*>("ImageAdvR2"), Qt::LeftButton);
    return window.findChild<online::TFormServerRead*>("TFormServerRead");
  }
};

TEST_F(WorldTopTenTest, TheIconOpensTheWindowsTableAndTheNextOpeningKeepsTheTableChosen) {
  TForm1& window = WindowAtClubMenu(KnownResultsClub::BaseUrl());
  // Drops the sounds played while reaching the club menu, so only the click's effects are
  // compared.
  sounds_.effects.clear();
  online::TFormServerRead* topTen = ClickWorldTopTen(window);
  ASSERT_NE(topTen, nullptr);
  EXPECT_EQ(sounds_.effects, std::vector<std::string>{"WOpenFo"});  // a window opens
  EXPECT_TRUE(topTen->isModal());
  EXPECT_EQ(topTen->view(), TopTenView::kWindowsScore);
  const auto* list = topTen->findChild<online::StandingsList*>("TopTenList");
  ASSERT_EQ(list->rows().size(), 4u);
  EXPECT_EQ(list->rows()[0].nick, "Ann");

  auto* tabs = topTen->findChild<QTabBar*>("TopTenTabs");
  // Clicks the centre of the tab at index 1, which the test expects to be the Android score view.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(topTen->view(), TopTenView::kAndroidScore);
  QTest::mouseClick(topTen->findChild<QPushButton*>("TopTenOk"), Qt::LeftButton);
  // Lets the events queued by the OK click run before the icon is clicked again.
  QCoreApplication::processEvents();

  topTen = ClickWorldTopTen(window);
  ASSERT_NE(topTen, nullptr);
  EXPECT_EQ(topTen->view(), TopTenView::kAndroidScore);
  // The top row differs from the first opening's "Ann", so the rows shown follow the kept view and
  // not just its tab.
  EXPECT_EQ(topTen->findChild<online::StandingsList*>("TopTenList")->rows()[0].nick, "Chen");
}

TEST_F(WorldTopTenTest, APausedTopTenSaysSoAndOpensNothing) {
  club::testing::ClubServerProcess paused;
  // The line is appended to the configuration beside the data folder before Start, so the server
  // starts with the top ten paused.
  std::ofstream(paused.data_dir().parent_path() / "club.conf", std::ios::app) << "pause_top_ten = yes\n";
  ASSERT_TRUE(paused.Start());
  TForm1& window = WindowAtClubMenu("http://127.0.0.1:" + std::to_string(paused.http_port()));
  sounds_.effects.clear();
  EXPECT_EQ(ClickWorldTopTen(window), nullptr);
  EXPECT_TRUE(sounds_.effects.empty());  // no window opened
  EXPECT_EQ(dialogs_.notices, std::vector<QString>{ui::WordText(words::MessageId::WorldTopTenUnavailable)});
}

}  // namespace
}  // namespace brisknot::shell::testing
