#include "table/main_window/tests/main_window_fixture.h"

#include "settings/inifile/settings_writer.h"

#include "table/resources/builtin_set.h"

namespace brisknot::main_window::testing {

TForm1& MainWindowTest::MakeWindow() {
  window_ = std::make_unique<TForm1>(Folder(), sounds_, dialogs_,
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
  using engine::Phase;
  engine::Game& game = *window.game();
  for (int step = 0; step < 20000 && !game.state().match_over; ++step) {
    if (game.state().begun == 1) {
      game.PressMainButton();
      continue;
    }
    switch (game.state().phase) {
      case Phase::OpponentTakes:
      case Phase::OpponentDiscards:
        window.Timer1Timer();
        break;
      case Phase::LocalTakes:
      case Phase::LocalDiscards:
        game.LocalComputerStep();
        break;
      default:
        game.PressMainButton();
        break;
    }
  }
}

}  // namespace brisknot::main_window::testing
