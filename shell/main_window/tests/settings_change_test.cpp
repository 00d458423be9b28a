/*
 * Each test changes the settings store directly, without the options dialog, and checks that the
 * open window applies the change at once: the club list view, font scales, window size on either
 * screen, card flight speed and cursors.
 */
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include "club_files/initial_club.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "ui/dialog_look/dialog_look.h"
#include "ui/button/qel_cards_button.h"

// The window follows a change of the settings made elsewhere, as by an
// options window that knows only the settings store.
namespace brisknot::shell::testing {
namespace {

TEST_F(MainWindowTest, TheMenuRelistsTheClubWhenTheViewModeChangesElsewhere) {
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  // The member's match count 41 and rating 2.5 are what the ratings view must show below.
  club_files::InsertMember({"Rated", 2.5, 41, 12, "pw"}, ClubFile(), club_files::CycleState::kRunning,
                     club_files::ClubAccess::kWritable);
  TForm1& window = WindowAtMenu();
  ASSERT_EQ(window.settings().clubTableMode, settings::ClubTableMode::kScores);
  settings_.Change([](settings::Settings& s) { s.clubTableMode = settings::ClubTableMode::kRatings; });
  // Ratings: name, match count, rating.
  EXPECT_EQ(window.menu()->MemberButton(1)->text(), "Rated" + QString(15, ' ') + "  " + "     41" + "  " + "  2,50");
}

TEST_F(MainWindowTest, TheMenuWearsTheFontRolesChosenElsewhere) {
  TForm1& window = WindowAtMenu();
  const int captionPixels = window.menu()->OptionsButton()->font().pixelSize();
  const int memberPixels = window.menu()->MemberButton(1)->font().pixelSize();
  settings_.Change([](settings::Settings& s) {
    s.decorativeFont.scalePercent = 150;
    s.firstSpecialFont.scalePercent = 150;
  });
  // A 150 percent scale multiplies pixels by 3/2 with integer division, so 20 becomes 30.
  EXPECT_EQ(window.menu()->OptionsButton()->font().pixelSize(), captionPixels * 3 / 2);
  EXPECT_EQ(window.menu()->MemberButton(1)->font().pixelSize(), memberPixels * 3 / 2)
      << "the member list of the small window is in the first special font";
  settings_.Change([](settings::Settings& s) { s.firstSpecialFont.scalePercent = 50; });
  // This holds only while half the starting member size lies below ui::kSmallestPixels, so the
  // clamp rather than the scale decides the result.
  EXPECT_EQ(window.menu()->MemberButton(1)->font().pixelSize(), ui::kSmallestPixels) << "but never below what reads";
}

class NewSizeTest : public MainWindowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(NewSizeTest, TheWindowAndTheScreenInViewTakeANewSizeChosenElsewhere) {
  TForm1& window = WindowAtMenu();
  if (GetParam() == Screen::kTable) window.ChooseMember(kNewPlayerSlot);
  ASSERT_EQ(window.screen(), GetParam());
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  // A window already at the full available size would let the checks below pass without any
  // resize.
  ASSERT_NE(window.size(), screen);
  settings_.Change([](settings::Settings& s) { s.windowSize = settings::WindowSize::kFullScreen; });
  EXPECT_EQ(window.size(), screen);
  // The cast gives both branches of the conditional one type.
  QWidget* inView = GetParam() == Screen::kTable ? static_cast<QWidget*>(window.table()) : window.menu();
  EXPECT_EQ(inView->size(), screen) << "the screen in view is laid out again for the new size";
  EXPECT_EQ(window.screen(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Screens, NewSizeTest, ::testing::Values(Screen::kMenu, Screen::kTable),
                         [](const auto& info) { return info.param == Screen::kMenu ? "menu" : "table"; });

TEST_F(MainWindowTest, TheTableTakesANewFlightSpeedAndNewFontsWithoutLeavingTheMatch) {
  TForm1& window = WindowAtMenu();
  window.ChooseMember(kNewPlayerSlot);
  ASSERT_EQ(window.screen(), Screen::kTable);
  const engine::Game* game = window.game();
  const auto buttons = window.table()->findChildren<button::TQelCardsButton*>();
  ASSERT_FALSE(buttons.empty());
  const int captionPixels = buttons.front()->font().pixelSize();
  // For a current value in 1 to 6, the modulo keeps the speed in that range and always changes it:
  // 3 gives 4, 6 gives 1.
  const int faster = window.settings().cardFlightSpeed % 6 + 1;
  settings_.Change([faster](settings::Settings& s) {
    s.cardFlightSpeed = faster;
    s.decorativeFont.scalePercent = 150;
    s.serifFont.name = "Courier New";
  });
  const table::TableLook& look = window.table()->Look();
  EXPECT_EQ(look.flight_speed, faster);
  EXPECT_EQ(look.decor.percent, 150);
  EXPECT_EQ(look.serif.family, "Courier New");
  EXPECT_EQ(buttons.front()->font().pixelSize(), captionPixels * 3 / 2) << "the captions are set again at once";
  EXPECT_EQ(look.local_name, "Tester") << "the table still seats the same player";
  // The same game object shows the match was carried on, not started anew.
  EXPECT_EQ(window.game(), game);
  EXPECT_EQ(window.screen(), Screen::kTable);
}

TEST_F(MainWindowTest, TheCursorsChosenElsewhereAreWornAtOnceAndByTheNextDialog) {
  TForm1& window = WindowAtMenu();
  // BitmapCursor marks the program's own cursor; ArrowCursor marks the system arrow.
  ASSERT_EQ(window.cursor().shape(), Qt::BitmapCursor) << "the program's own arrow";
  QDialog open(&window);
  open.show();
  settings_.Change([](settings::Settings& s) { s.ownMouseCursor = false; });
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  // A dialog already open before the change must be updated, and one created after it, below, must
  // start with the new cursor.
  EXPECT_EQ(open.cursor().shape(), Qt::ArrowCursor) << "an open dialog is dressed again";
  QDialog later(&window);
  later.show();
  EXPECT_EQ(later.cursor().shape(), Qt::ArrowCursor);
  settings_.Change([](settings::Settings& s) { s.ownMouseCursor = true; });
  // Turning the setting back on restores the bitmap cursor on the window.
  EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace brisknot::shell::testing
