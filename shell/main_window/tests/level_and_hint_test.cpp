/*
 * Checks the computer's skill level and the hint for the local player. ExpertsMove asks
 * ExpertPlayer what it would do for the local seat and turns that decision into the rectangle and
 * caption the hint mark should show. The hint is thus checked against a separate run of the same
 * player. The fixture writes the level into Brisknot.more before the window starts and reaches the
 * table through the new-player button. For key presses it first shows and activates the window.
 */
#include <QAction>
#include <QMenu>
#include <QTest>

#include <fstream>

#include "engine/expert_player.h"
#include "engine/hand_analysis.h"
#include "table/game_table/tests/mouse_player.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace brisknot::shell::testing {
namespace {

using engine::Decision;
using engine::Phase;
using engine::Seat;

// Returns the popup action with this exact caption, or nullptr if there is none.
QAction* PopupEntry(const TForm1& window, const QString& caption) {
  for (QAction* action : window.popup()->actions()) {
    if (action->text() == caption) return action;
  }
  return nullptr;
}

// Where the expert would move for the local player now, and what the hint says.
struct ExpectedHint {
  QRect target;
  QString text;
};
// Decides on the local seat's current sight, so it must be called before the move it predicts is
// made.
ExpectedHint ExpertsMove(const TForm1& window) {
  const engine::SeatSight sight = window.game()->Sight(Seat::Local);
  const Decision move = engine::ExpertPlayer().Decide(sight);
  using Kind = engine::CardPlace::Kind;
  // Taking moves point at the discard pile or the stock; every other decision points at a hand
  // slot.
  switch (move.kind) {
    case Decision::Kind::TakePile:
      return {window.table()->CardPlaceRect({Kind::DiscardPile}), "Take from the pile"};
    case Decision::Kind::TakeStock:
      return {window.table()->CardPlaceRect({Kind::Stock}), "Take from the stock"};
    default:
      break;
  }
  // DeadwoodWithout counts the deadwood left once the card in move.slot is gone. Zero makes a
  // closing move Gin and anything else Knock, while a plain Discard keeps its own word.
  engine::LayoffLists scratch;
  const bool gin = engine::DeadwoodWithout(sight.hand, move.slot, scratch) == 0;
  const QString text = move.kind == Decision::Kind::Discard ? "Discard" : gin ? "Gin" : "Knock";
  return {window.table()->CardPlaceRect({Kind::Hand, Seat::Local, move.slot}), text};
}

class LevelAndHintTest : public MainWindowTest {
 protected:
  // The level chosen in an earlier run, kept beside the settings file.
  void ChooseLevel(const char* name) { std::ofstream(Folder() / "Brisknot.more") << "Level=" << name << "\n"; }

  // The key reaches the window while it is the active one.
  TForm1& WindowAtTable(bool shown = false) {
    // When shown is true, the window is shown and activated before the click, so later QTest key
    // clicks reach it.
    TForm1& window = WindowAtMenu();
    if (shown) {
      window.show();
      window.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QTest::mouseClick(window.menu()->NewPlayerButton(), Qt::LeftButton);
    EXPECT_EQ(window.screen(), Screen::kTable);
    return window;
  }
};

TEST_F(LevelAndHintTest, AnExpertMatchIsPlayedByTheExpertAndTheClubFileKeepsNothingOfIt) {
  // The level must be on disk before WindowAtTable creates the window.
  ChooseLevel("expert");
  TForm1& window = WindowAtTable();
  // The deal counter's tooltip names the computer's level on its last line.
  const auto* counter = window.table()->findChild<QWidget*>("ImageKon");
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->toolTip().endsWith("<br>Computer: Expert")) << counter->toolTip().toStdString();

  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  table::testing::MousePlayCounts counts;
  int opponent_moves_checked = 0;
  // At most 6 opponent moves are checked, and the mouse makes the local moves in between; the rest
  // is played by PlayMatchToTheEnd.
  while (!window.game()->state().match_over && opponent_moves_checked < 6) {
    if (!mouse.OpponentToMove()) {
      ASSERT_NO_FATAL_FAILURE(mouse.Act(counts));
      continue;
    }
    // The move on the next tick is the one the expert would make.
    const engine::SeatSight sight = window.game()->Sight(Seat::Opponent);
    // The expected move is decided on the same sight the next tick will see.
    const Decision expected = engine::ExpertPlayer().Decide(sight);
    // before is a copy, while after is a reference read once the tick has run.
    const engine::DealState before = window.game()->state();
    window.match()->PlayTick();
    const engine::DealState& after = window.game()->state();
    // Taking from the pile leaves it one card shorter. Taking from the stock does the same to the
    // stock. After a discard the pile's top is the card that was in the chosen slot. Knocks and
    // gins are not checked here.
    if (expected.kind == Decision::Kind::TakePile) {
      EXPECT_EQ(after.table.pile.count, before.table.pile.count - 1);
    }
    if (expected.kind == Decision::Kind::TakeStock) {
      EXPECT_EQ(after.table.stock.count, before.table.stock.count - 1);
    }
    if (expected.kind == Decision::Kind::Discard) {
      EXPECT_EQ(after.table.pile.Top().code, before.hand(Seat::Opponent).slot(expected.slot).code);
    }
    ++opponent_moves_checked;
  }
  PlayMatchToTheEnd(window);
  ASSERT_TRUE(window.game()->state().match_over);
  // PressSecond leaves the finished match for the menu.
  mouse.PressSecond();
  ASSERT_EQ(window.screen(), Screen::kMenu);
  // No slot may hold "Tester", since an expert match is practice.
  for (int slot = 1; slot <= club_files::kMemberSlots; ++slot) {
    const auto member = club_files::ReadMember(ClubFile(), slot);
    EXPECT_FALSE(member && member->name == "Tester") << "practice is not counted";
  }
}

TEST_F(LevelAndHintTest, TheKeyAndThePopupMarkTheExpertsMoveForThePlayer) {
  TForm1& window = WindowAtTable(true);
  const auto* counter = window.table()->findChild<QWidget*>("ImageKon");
  // Without a stored level the computer plays at Standard.
  EXPECT_TRUE(counter->toolTip().endsWith("<br>Computer: Standard"));
  const table::testing::MousePlayer mouse(*window.table(), *window.game());
  QAction* hint = PopupEntry(window, "Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isEnabled());
  const table::HintMark& mark = window.hint().mark();

  // Before "To Begin" the H key shows no mark.
  QTest::keyClick(&window, Qt::Key_H);
  EXPECT_FALSE(mark.isVisible()) << "nothing to hint before \"To Begin\"";
  mouse.PressMain();
  ASSERT_EQ(window.game()->state().phase, Phase::LocalTakes);
  // The expected hint is computed before H is pressed, from the same sight.
  ExpectedHint expected = ExpertsMove(window);
  QTest::keyClick(&window, Qt::Key_H);
  ASSERT_TRUE(mark.isVisible());
  EXPECT_EQ(mark.text(), expected.text);
  EXPECT_EQ(mark.target(), expected.target);
  // The mark's own frame must cover the card place it points at.
  EXPECT_TRUE(mark.geometry().contains(expected.target));
  EXPECT_EQ(window.game()->state().phase, Phase::LocalTakes) << "a hint moves nothing";

  // Taking from the stock moves the turn to the discard, and the expected hint is computed again.
  mouse.ClickAt(mouse.PilePoint(table::kStockColumn));
  ASSERT_EQ(window.game()->state().phase, Phase::LocalDiscards);
  expected = ExpertsMove(window);
  // Triggering the popup entry gives the same hint as the key.
  hint->trigger();
  ASSERT_TRUE(mark.isVisible());
  EXPECT_EQ(mark.text(), expected.text);
  EXPECT_EQ(mark.target(), expected.target);

  // Words in the player's language.
  words::SetCurrentLanguage(words::Language::Russian);
  // Any of the three Russian hint words is accepted, since the expert's discard kind is not fixed
  // here.
  hint->trigger();
  const QString russian[] = {"Сбросьте", "Стук", "Джин"};
  EXPECT_TRUE(std::find(std::begin(russian), std::end(russian), mark.text()) != std::end(russian))
      << mark.text().toStdString();
  // English is restored so later tests read English captions.
  words::SetCurrentLanguage(words::Language::English);
}

TEST_F(LevelAndHintTest, TheHintIsOfferedOnlyWhileAMatchIsOnTheTable) {
  TForm1& window = WindowAtTable();
  EXPECT_TRUE(window.hint().Offered());
  // At the menu the entry is off like every match entry.
  dialogs_.answerYes = true;
  // QuitToMenu asks first; answerYes lets it leave.
  window.QuitToMenu();
  ASSERT_EQ(window.screen(), Screen::kMenu);
  // The entry is dereferenced at once; the test relies on the "Hint" entry still being in the
  // popup at the menu.
  EXPECT_FALSE(PopupEntry(window, "Hint")->isEnabled());
  EXPECT_FALSE(window.hint().Offered());
}

}  // namespace
}  // namespace brisknot::shell::testing
