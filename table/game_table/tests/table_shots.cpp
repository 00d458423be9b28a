// Renders the table in the middle of a deal in window sizes 1, 3 and 5 to
// PNG files, for looking at the drawing: table_shots OUT_DIR
#include <QApplication>
#include <QDir>

#include "table/game_table/tests/table_fixture.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? argv[1] : ".");
  for (const int size : {1, 3, 5}) {
    brisknot::table::testing::TableFixture t(size, 3);
    t.screen.show();
    t.game.StartDeal(false);
    t.game.PressMainButton();
    // A few moves each, then the local player holds eleven cards with one chosen.
    for (int moves = 0; moves < 12; ++moves) {
      const auto phase = t.game.state().phase;
      if (phase == brisknot::engine::Phase::LocalTakes) t.game.ClickDiscardPile();
      if (phase == brisknot::engine::Phase::LocalDiscards) {
        t.game.ClickHandCard(11);
        t.game.ClickDiscardPile();
      }
      if (phase == brisknot::engine::Phase::OpponentTakes || phase == brisknot::engine::Phase::OpponentDiscards)
        t.game.TimerStep();
    }
    while (t.game.state().phase != brisknot::engine::Phase::LocalTakes) t.game.TimerStep();
    t.game.ClickStock();
    t.game.ClickHandCard(5);
    t.screen.grab().save(out.filePath(QStringLiteral("table_size%1.png").arg(size)));
  }
  return 0;
}
