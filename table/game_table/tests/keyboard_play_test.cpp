/*
 * Checks that the table plays by keyboard alone. Whole matches run through KeyPlayer at two window
 * sizes, and kKeyCases press each key once from a fixed deck through KeyTable. Further tests check
 * the Escape and F1 signals, the hand's tooltip, the drawing of the cursor, and HandCursor on its
 * own. KeyTable builds its own Game with a deck that starts with kKnockDeck, attaches the
 * fixture's screen to it and starts a deal; each test then presses keys and reads the state.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/tests/test_hands.h"
#include "table/game_table/hand_cursor.h"
#include "table/game_table/tests/key_player.h"
#include "table/game_table/tests/table_fixture.h"
#include "ui/button/focus_mark.h"

namespace brisknot::table {
namespace {

using engine::Phase;
using engine::Seat;
using engine::testing::Card;
using testing::TableFixture;

// The parameter is the window size passed to TableFixture.
class KeyMatch : public ::testing::TestWithParam<int> {};

// Whole matches against the computer played with key presses only; every key
// the local player presses must move the game on.
TEST_P(KeyMatch, AWholeMatchPlayedWithTheKeyboardEndsSummedUp) {
  TableFixture t(GetParam(), 11);
  // Shown before any key, as KeyPlayer::Press asserts that the window's focus widget is the table.
  t.screen.show();
  const testing::KeyPlayer keys(t.screen, t.game);
  // The spies exist before play, so any leave or exit signal during the match is counted.
  QSignalSpy exit_pressed(&t.screen, &TableScreen::ExitToMenuPressed);
  QSignalSpy leave_asked(&t.screen, &TableScreen::LeaveAsked);
  t.game.StartDeal(false);
  testing::MousePlayCounts counts;
  ASSERT_NO_FATAL_FAILURE(t.PlayMatch(keys, counts));
  ASSERT_EQ(t.game.state().phase, Phase::MatchClosed);
  EXPECT_GE(counts.deals, 2);
  EXPECT_GE(counts.discards_on_empty_pile, 1);
  // Each discard counted on an empty pile is expected to follow at least as many takes from the
  // pile.
  EXPECT_GE(counts.pile_takes, counts.discards_on_empty_pile);
  EXPECT_TRUE(std::max(t.game.state().match_totals[0], t.game.state().match_totals[1]) >= 100);
  EXPECT_EQ(leave_asked.count(), 0);
  // Escape is pressed only after the match is closed; while it runs, Escape asks to leave instead.
  keys.Press(Qt::Key_Escape);
  EXPECT_EQ(exit_pressed.count(), 1) << "Escape presses \"Exit to menu\" once the match is summed up";
  EXPECT_EQ(leave_asked.count(), 0);
}

// Runs at size 1 and at full screen; WindowSizeName names each instance.
INSTANTIATE_TEST_SUITE_P(WindowSizes, KeyMatch, ::testing::Values(1, layout::kFullScreen), testing::WindowSizeName);

// A deal from a known deck: the local hand (AH .. TC) can knock with the king of diamonds
// once it has taken the upcard.
constexpr const char* kKnockDeck = "KC QS JH TS 9C 8C 6H 5D 4C 3C  AH 2H 3H 4S 5S 6S 7D 8D 9D TC  KD";

// Members are built in declaration order: `t` comes first because `game` takes t.screen.events()
// and `keys` refers to t.screen and `game`. The fixture's own game is not attached; Attach binds
// the screen to this one.
struct KeyTable {
  KeyTable() : game(t.screen.events(), [] { return engine::testing::DeckStartingWith(kKnockDeck); }) {
    t.screen.show();
    t.screen.Attach(game);
    game.StartDeal(false);
  }
  // Slots are 1-based, so 0 means the card is not in the local hand; PTakesFromThePile relies on
  // that.
  int SlotOf(const char* card) const {
    const engine::Hand& hand = game.state().hand(Seat::Local);
    for (int slot = 1; slot <= hand.count; ++slot) {
      if (hand.slot(slot).code == Card(card)) return slot;
    }
    return 0;
  }
  TableFixture t{1};
  engine::Game game;
  testing::KeyPlayer keys{t.screen, game};
};

// Dealt is the state before Space, Taking the state after Space, and Discarding the state after
// Space and P, which takes the KD upcard.
enum class Reached { Dealt, Taking, Discarding };

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Reached at;
  std::function<void(KeyTable&)> before;  // may be empty
  std::function<bool(const KeyTable&)> reached;
};

class KeysAtTheTable : public ::testing::TestWithParam<KeyCase> {};

// Each key of the table reaches its control: the button it presses, the
// place a click on which makes the same move, or the cursor.
TEST_P(KeysAtTheTable, TheKeyReachesItsControl) {
  const KeyCase& c = GetParam();
  KeyTable k;
  if (c.at != Reached::Dealt) k.keys.Press(Qt::Key_Space);
  if (c.at == Reached::Discarding) k.keys.Press(Qt::Key_P);
  // Even a Dealt case expects LocalTakes, so the deal already stands in that phase before Space
  // begins it.
  ASSERT_EQ(k.game.state().phase, c.at == Reached::Discarding ? Phase::LocalDiscards : Phase::LocalTakes);
  if (c.before) c.before(k);
  k.keys.Press(c.key, c.modifiers);
  EXPECT_TRUE(c.reached(k));
}

// Worked numbers from the known deck: 52 cards less two hands of 10 and the upcard leave a stock
// of 31, so S leaves 30 with the pile still at 1. The cursor starts on slot 1: Right gives 2, and
// Left wraps to 10 in a ten-card hand. Tab gives 2 in the eleven-card hand after P, and Shift+Tab
// from 3 gives 2 back.
const KeyCase kKeyCases[] = {
    {"SpaceBegins", Qt::Key_Space, {}, Reached::Dealt, {},
     [](const KeyTable& k) { return k.game.state().begun == engine::Begun::Running; }},
    {"STakesFromTheStock", Qt::Key_S, {}, Reached::Taking, {},
     [](const KeyTable& k) { return k.game.state().table.stock.count == 30 && k.game.state().table.pile.count == 1; }},
    {"PTakesFromThePile", Qt::Key_P, {}, Reached::Taking, {},
     [](const KeyTable& k) { return k.SlotOf("KD") != 0 && k.game.state().table.pile.count == 0; }},
    {"DDiscardsTheCardUnderTheCursor", Qt::Key_D, {}, Reached::Discarding,
     [](KeyTable& k) { k.keys.WalkTo(k.SlotOf("AH"), false); },
     [](const KeyTable& k) { return k.game.state().table.pile.Top().code == Card("AH"); }},
    {"EnterDiscardsTheCardUnderTheCursor", Qt::Key_Return, {}, Reached::Discarding,
     [](KeyTable& k) { k.keys.WalkTo(k.SlotOf("TC"), true); },
     [](const KeyTable& k) { return k.game.state().table.pile.Top().code == Card("TC"); }},
    {"KKnocksWithTheCardUnderTheCursor", Qt::Key_K, {}, Reached::Discarding,
     [](KeyTable& k) { k.keys.WalkTo(k.SlotOf("KD"), false); },
     [](const KeyTable& k) { return k.game.state().table.knock_place == Card("KD"); }},
    {"KAboveTheLimitKeepsTheCardChosen", Qt::Key_K, {}, Reached::Discarding,
     [](KeyTable& k) { k.keys.WalkTo(k.SlotOf("AH"), false); },
     [](const KeyTable& k) {
       // Knocking with AH is refused: the phase stays LocalDiscards and the selection stays on
       // AH's slot.
       return k.game.state().phase == Phase::LocalDiscards && k.t.screen.SelectedSlot() == k.SlotOf("AH");
     }},
    {"RightMovesTheCursor", Qt::Key_Right, {}, Reached::Taking, {},
     [](const KeyTable& k) { return k.t.screen.CursorSlot() == 2; }},
    {"LeftMovesTheCursorRoundTheEnd", Qt::Key_Left, {}, Reached::Taking, {},
     [](const KeyTable& k) { return k.t.screen.CursorSlot() == 10; }},
    {"TabMovesTheCursor", Qt::Key_Tab, {}, Reached::Discarding, {},
     [](const KeyTable& k) { return k.t.screen.CursorSlot() == 2; }},
    {"ShiftTabMovesTheCursorBack", Qt::Key_Tab, Qt::ShiftModifier, Reached::Discarding,
     [](KeyTable& k) { k.keys.WalkTo(3, false); }, [](const KeyTable& k) { return k.t.screen.CursorSlot() == 2; }},
};

// Each instance is named after its case's `name`.
INSTANTIATE_TEST_SUITE_P(Keys, KeysAtTheTable, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Escape asks to leave while the match runs (the exit button is dead then);
// F1 asks for the help. Neither moves the game.
TEST(KeysAtTheTable, EscapeAndF1AskTheWindow) {
  // KeyTable's deal is dealt but not begun, so the last check shows that neither key began it.
  KeyTable k;
  QSignalSpy leave(&k.t.screen, &TableScreen::LeaveAsked);
  QSignalSpy help(&k.t.screen, &TableScreen::HelpAsked);
  QSignalSpy exit_pressed(&k.t.screen, &TableScreen::ExitToMenuPressed);
  k.keys.Press(Qt::Key_Escape);
  k.keys.Press(Qt::Key_F1);
  EXPECT_EQ(leave.count(), 1);
  EXPECT_EQ(help.count(), 1);
  EXPECT_EQ(exit_pressed.count(), 0);
  EXPECT_EQ(k.game.state().begun, engine::Begun::Dealt);
}

TEST(KeysAtTheTable, TheHandsHintNamesTheKeys) {
  KeyTable k;
  // The widget under the middle of hands[1] carries the hint; each listed text must appear in its
  // tooltip.
  const QString hint = k.t.screen.childAt(k.t.screen.Layout().hands[1].center())->toolTip();
  for (const char* key : {"Tab", "S stock", "P pile", "Enter or D discard", "K knock", "Space", "Esc", "F1"}) {
    EXPECT_TRUE(hint.contains(key)) << key;
  }
}

// Counts pixels exactly equal to the focus mark's colour. The tests only compare such counts,
// never an absolute value.
int FocusMarkPixels(const QImage& image) {
  const QRgb mark = button::NewLookFocusColour(button::TColorSB::DBlue);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == mark;
  }
  return count;
}

// The cursor appears with the first key, in the buttons' focus mark, on its
// card; it stays on that card when a take sorts the hand anew.
TEST(KeysAtTheTable, TheCursorIsDrawnAndFollowsItsCard) {
  KeyTable k;
  k.keys.Press(Qt::Key_Space);
  const QRect hand = k.t.screen.Layout().hands[1];
  // Grabbed before any cursor key, because the cursor only appears with the first key.
  const QImage unmarked = k.t.screen.grab(hand).toImage();
  k.keys.WalkTo(4, false);
  const QImage marked = k.t.screen.grab(hand).toImage();
  EXPECT_GT(FocusMarkPixels(marked), FocusMarkPixels(unmarked));
  // The card at slot 4 is recorded before P; taking KD sorts the hand again, and the cursor slot
  // must still hold this card.
  const engine::CardCode card = k.game.state().hand(Seat::Local).slot(4).code;
  k.keys.Press(Qt::Key_P);
  ASSERT_EQ(k.game.state().phase, Phase::LocalDiscards);
  EXPECT_EQ(k.game.state().hand(Seat::Local).slot(k.t.screen.CursorSlot()).code, card);
}

// Move is relative: from slot 1, Move(hand, 3) gives 4. After 4S leaves, slot 4 holds 5S. From 4
// in a four-card hand, Move(hand, 1) wraps to 1. An empty hand gives 0.
TEST(HandCursor, KeepsItsCardThroughASortAndTakesTheNearestWhenItLeaves) {
  HandCursor cursor;
  engine::Hand hand = engine::testing::HandOf("AH 2H 3H 4S 5S");
  EXPECT_EQ(cursor.Slot(hand), 1);
  cursor.Move(hand, 3);
  EXPECT_EQ(cursor.Slot(hand), 4);
  hand = engine::testing::HandOf("4S 5S AH 2H 3H");
  EXPECT_EQ(cursor.Slot(hand), 1) << "the four of spades moved to the front";
  hand = engine::testing::HandOf("AH 2H 3H 5S");
  EXPECT_EQ(cursor.Slot(hand), 4) << "the card at its old place takes over";
  cursor.Move(hand, 1);
  EXPECT_EQ(cursor.Slot(hand), 1) << "right of the last card is the first";
  EXPECT_EQ(cursor.Slot(engine::Hand{}), 0);
}

}  // namespace
}  // namespace brisknot::table
