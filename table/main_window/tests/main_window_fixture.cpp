#include "table/main_window/tests/main_window_fixture.h"

#include "settings/inifile/settings_writer.h"

#include "table/game_table/tests/mouse_player.h"
#include "resources/runtime/builtin_set.h"

namespace brisknot::main_window::testing {

TForm1& MainWindowTest::MakeWindow() {
  window_ = std::make_unique<TForm1>(Folder(), settings_, sounds_, dialogs_,
                                     resources::ResourceSources{&resources::BuiltInSet(), {}});
  return *window_;
}

TForm1& MainWindowTest::WindowAtMenu() {
  TForm1& window = MakeWindow();
  EXPECT_TRUE(window.StartUp());
  window.EndIntro();
  EXPECT_EQ(window.screen(), Screen::kMenu);
  return window;
}

void MainWindowTest::PlayMatchToTheEnd(TForm1& window) {
  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  table::testing::MousePlayCounts counts;
  for (int step = 0; step < 20000 && !window.game()->state().match_over; ++step) {
    if (mouse.OpponentToMove()) {
      window.Timer1Timer();
    } else {
      ASSERT_NO_FATAL_FAILURE(mouse.Act(counts)) << "step " << step;
    }
  }
}

}  // namespace brisknot::main_window::testing
