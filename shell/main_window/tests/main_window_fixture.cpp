/*
 * Builds the fixture's main window over the temporary folder, with the built-in resource set, the
 * scripted dialogs and the recorded sounds, and brings it to the menu. WindowAtClubMenu writes the
 * club address file into the family folder and starts the program from its own subfolder. It then
 * pumps events until the club session has started or 15 seconds pass. PlayMatchToTheEnd alternates
 * computer ticks and mouse actions for at most 20000 steps.
 */
#include "shell/main_window/tests/main_window_fixture.h"

#include <QCoreApplication>

#include <chrono>
#include <fstream>

#include "online/club/club_addresses.h"
#include "settings/inifile/settings_writer.h"

#include "table/game_table/tests/mouse_player.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::shell::testing {

TForm1& MainWindowTest::MakeWindow() {
  window_ = std::make_unique<TForm1>(Folder(), settings_, sounds_, dialogs_,
                                     resources::ResourceSources{&resources::BuiltInSet(), {}});
  return *window_;
}

// StartUp must succeed before EndIntro; only then is the menu expected.
TForm1& MainWindowTest::WindowAtMenu() {
  TForm1& window = MakeWindow();
  EXPECT_TRUE(window.StartUp());
  window.EndIntro();
  EXPECT_EQ(window.screen(), Screen::kMenu);
  return window;
}

TForm1& MainWindowTest::WindowAtClubMenu(const std::string& clubBase) {
  // The address file goes into the family folder, while the program runs from ProgramFolder below
  // it.
  std::ofstream(Folder() / club::kClubAddressFileName) << clubBase << "\n";
  std::filesystem::create_directories(ProgramFolder());
  window_ = std::make_unique<TForm1>(ProgramFolder(), settings_, sounds_, dialogs_,
                                     resources::ResourceSources{&resources::BuiltInSet(), {}});
  EXPECT_TRUE(window_->StartUp());
  window_->show();
  // Events are pumped in slices of up to 20 ms until the session has started or 15 seconds have
  // passed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!window_->clubSession()->started() && std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  // After the loop this expectation reports a session that never started.
  EXPECT_TRUE(window_->clubSession()->started());
  window_->EndIntro();
  return *window_;
}

void MainWindowTest::PlayMatchToTheEnd(TForm1& window) {
  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  table::testing::MousePlayCounts counts;
  // The 20000-step cap stops a stuck match from looping forever; callers check match_over
  // afterwards.
  for (int step = 0; step < 20000 && !window.game()->state().match_over; ++step) {
    if (mouse.OpponentToMove()) {
      window.match()->PlayTick();
    } else {
      // A fatal failure inside Act returns from this function at once, reporting the step it
      // happened on.
      ASSERT_NO_FATAL_FAILURE(mouse.Act(counts)) << "step " << step;
    }
  }
}

}  // namespace brisknot::shell::testing
