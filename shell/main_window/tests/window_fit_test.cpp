// Every control of the menu and the table lies inside the visible part of the
// screen at every window size the options offer. Run once on a laptop's
// screen and once (--dense-screen) on a 4K screen of two device pixels per
// logical pixel, where full screen is the screen's logical size, not twice it;
// --real-screen keeps the display it is given (an X server with a window
// manager, whose title bars and panels the offscreen screens lack; see
// under_window_manager.sh).
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "club_files/initial_club.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/matches/match.h"
#include "ui/layout/window_scale.h"

namespace brisknot::shell::testing {
namespace {

bool dense_screen = false;

const QScreen& ShownScreen() { return *QGuiApplication::primaryScreen(); }

layout::ClientSize WorkArea() {
  const QSize area = ShownScreen().availableGeometry().size();
  return {area.width(), area.height()};
}

std::string Describe(const QWidget& widget) {
  return std::string(widget.metaObject()->className()) + " '" + widget.objectName().toStdString() + "'";
}

// Every control shown on `view` lies inside the window's client area.
void ExpectControlsInside(const QWidget& window, const QWidget& view) {
  ASSERT_TRUE(view.isVisible());
  const QRect client = window.rect();
  EXPECT_TRUE(client.contains(QRect(view.mapTo(&window, QPoint(0, 0)), view.size()))) << Describe(view);
  int checked = 0;
  for (const QWidget* control : view.findChildren<QWidget*>()) {
    if (control->isWindow() || !control->isVisibleTo(&window)) continue;
    const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
    EXPECT_TRUE(client.contains(place)) << Describe(*control) << " lies at " << place.x() << "," << place.y() << " "
                                        << place.width() << "x" << place.height() << " outside "
                                        << client.width() << "x" << client.height();
    ++checked;
  }
  EXPECT_GT(checked, 5) << "the screen shows hardly any controls";
}

// The window itself lies inside the visible screen: full screen covers the
// whole screen without a frame, other sizes lie in the work area.
void ExpectWindowVisible(const QWidget& window, int size) {
  const QScreen& screen = ShownScreen();
  if (size == layout::kFullScreen) {
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), screen.geometry());
    // In device pixels the window is the screen's own size, not twice it.
    EXPECT_EQ(window.size() * window.devicePixelRatio(), screen.geometry().size() * screen.devicePixelRatio());
  } else {
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(screen.availableGeometry().contains(window.frameGeometry()));
  }
}

class WindowFitTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowFitTest, EveryControlOfTheMenuAndTheTableIsOnTheScreen) {
  const int size = GetParam();
  if (!layout::WindowSizeFits(size, WorkArea())) GTEST_SKIP() << "not offered on this screen";
  ASSERT_TRUE(club_files::InstallInitialClubFiles(Folder()));
  TForm1& window = WindowAtMenu();
  window.show();
  settings_.Change([size](settings::Settings& s) { s.windowSize = settings::WindowSize(size); });
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(int(window.settings().windowSize), size);
  ExpectWindowVisible(window, size);
  ExpectControlsInside(window, *window.menu());
  window.ChooseMember(kNewPlayerSlot);
  ASSERT_EQ(window.screen(), Screen::kTable);
  ExpectWindowVisible(window, size);
  ExpectControlsInside(window, *window.table());
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WindowFitTest, ::testing::Values(1, layout::kFullScreen, 3, 4, 5),
                         [](const auto& info) {
                           return info.param == layout::kFullScreen ? std::string("FullScreen")
                                                                    : "Size" + std::to_string(info.param);
                         });

// The dense screen offers every size: Qt measures it in logical pixels.
TEST(DenseScreen, OffersTheSizesOfItsLogicalSize) {
  if (!dense_screen) GTEST_SKIP() << "a plain screen";
  const QScreen& screen = ShownScreen();
  EXPECT_EQ(screen.devicePixelRatio(), 2.0);
  EXPECT_EQ(screen.geometry().size(), QSize(1920, 1080));
  EXPECT_EQ(layout::OfferedWindowSizes(WorkArea()), (std::vector<int>{1, layout::kFullScreen, 3, 4, 5}));
}

// The offscreen platform with one screen: a laptop's 1366 x 768, or a 4K
// screen at two device pixels per logical pixel (the platform takes the
// logical size).
std::unique_ptr<QTemporaryFile> UseScreen(bool dense) {
  auto description = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/brisknot_fit_XXXXXX.json"));
  if (!description->open()) return description;
  description->write(dense ? R"({"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 1920, "height": 1080,
                                 "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 2}]})"
                           : R"({"screens": [{"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                                 "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
  description->flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + description->fileName().toUtf8());
  return description;
}

}  // namespace
}  // namespace brisknot::shell::testing

int main(int argc, char** argv) {
  bool real_screen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dense-screen") == 0) brisknot::shell::testing::dense_screen = true;
    if (std::strcmp(argv[i], "--real-screen") == 0) real_screen = true;
  }
  const auto screen = real_screen ? nullptr : brisknot::shell::testing::UseScreen(brisknot::shell::testing::dense_screen);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
