#include "table/main_window/tests/main_window_fixture.h"

#include "engine/computer_player.h"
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
  using engine::Seat;
  engine::Game& game = *window.game();
  for (int step = 0; step < 20000 && !game.state().match_over; ++step) {
    const engine::DealState& state = game.state();
    engine::DealTable table = state.table;  // the choices rewrite the layoff lists
    if (state.begun == 1) {
      game.PressMainButton();
      continue;
    }
    switch (state.phase) {
      case Phase::OpponentTakes:
      case Phase::OpponentDiscards:
        window.Timer1Timer();
        break;
      case Phase::LocalTakes:
        game.TakeCard(Seat::Local, engine::ChooseSource(table.hand(Seat::Local), table.pile, table.layoffs), true);
        break;
      case Phase::LocalDiscards: {
        const auto decision =
            engine::ChooseKnock(table.hand(Seat::Local), table.knock_limit, table.log, table.layoffs);
        game.SelectForMove(decision.slot);
        if (decision.knock) {
          game.KnockCard(Seat::Local, true);
        } else {
          game.DiscardCard(Seat::Local, true);
        }
        break;
      }
      default:
        game.PressMainButton();
        break;
    }
  }
}

}  // namespace brisknot::main_window::testing
