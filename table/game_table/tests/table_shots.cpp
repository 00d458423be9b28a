// Renders the table at the moments worth looking at, in window sizes 1, 3 and
// 5, to PNG files: table_shots OUT_DIR
#include <QApplication>
#include <QDir>

#include "table/game_table/tests/table_fixture.h"

namespace {

using brisknot::engine::DealResult;
using brisknot::engine::Phase;
using brisknot::engine::Seat;
using brisknot::table::testing::TableFixture;

// Plays with the mouse until the local player has taken the lone upcard and
// chosen a card: the discard pile is empty.
void PlayToAnEmptyPile(TableFixture& t) {
  t.game.StartDeal(false);
  t.PressMain();
  brisknot::table::testing::MousePlayCounts counts;
  for (int step = 0; step < 200; ++step) {
    const auto& state = t.game.state();
    if (state.phase == Phase::LocalDiscards && state.table.pile.count == 0) break;
    if (t.mouse.OpponentToMove()) {
      brisknot::engine::ComputerOpponentStep(t.game);
    } else if (state.phase == Phase::LocalTakes && state.table.pile.count == 1) {
      t.ClickAt(t.PilePoint(brisknot::table::kDiscardColumn));
    } else {
      t.mouse.Act(counts);
    }
  }
  t.ClickAt(t.SlotPoint(Seat::Local, 3));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QDir out(argc > 1 ? argv[1] : ".");
  DealResult knock{false, Seat::Local, 23, 4, 0, 0, 19};
  DealResult gin{false, Seat::Opponent, 0, 31, 0, 25, -56};
  DealResult undercut{false, Seat::Opponent, 8, 5, 25, 0, 28};
  DealResult dead{true};
  for (const int size : {1, 3, 5}) {
    TableFixture t(size, 3);
    t.screen.show();
    const auto save = [&](const char* moment) {
      t.screen.grab().save(out.filePath(QStringLiteral("table_%1_size%2.png").arg(moment).arg(size)));
    };
    PlayToAnEmptyPile(t);
    save("empty_pile");
    for (const auto& [result, moment] : {std::pair{knock, "knock"}, std::pair{gin, "gin"},
                                          std::pair{undercut, "undercut"}, std::pair{dead, "dead"}}) {
      t.screen.events().ShowDealResult(result);
      t.screen.events().SetMainButton(brisknot::engine::ButtonCaption::NextRound, true);
      save(moment);
    }
    t.screen.events().ShowMatchResult(true, 132);
    t.screen.events().SetMainButton(brisknot::engine::ButtonCaption::ToSumUp, true);
    save("match_end");
  }
  return 0;
}
