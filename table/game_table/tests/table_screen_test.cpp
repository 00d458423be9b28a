#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <string>

#include "engine/tests/test_hands.h"
#include "table/game_table/tests/table_fixture.h"

namespace brisknot::table {
namespace {

using engine::Phase;
using engine::Seat;
using testing::TableFixture;

bool Played(const testing::RecordingSounds& sounds, const std::string& name) {
  return std::find(sounds.effects.begin(), sounds.effects.end(), name) != sounds.effects.end();
}

// One local move made with the mouse: take from the stock, or choose the
// worst card and knock with it when the knock place allows, else discard it.
void PlayLocalTurn(TableFixture& t) {
  const engine::DealState& state = t.game.state();
  if (state.phase == Phase::LocalTakes) return t.ClickAt(t.PilePoint(kStockColumn));
  const int slot = testing::WorstSlot(state);
  t.ClickAt(t.SlotPoint(Seat::Local, slot));
  ASSERT_EQ(t.screen.SelectedSlot(), slot);
  if (t.game.CanKnock()) t.ClickAt(t.PilePoint(kKnockColumn));
  if (state.phase == Phase::LocalDiscards) t.ClickAt(t.PilePoint(kDiscardColumn));
}

class MouseMatch : public ::testing::TestWithParam<int> {};

// Whole matches against the computer played only with clicks at the hit
// areas; every click the local player makes must move the game on.
TEST_P(MouseMatch, AWholeMatchPlayedWithTheMouseEndsSummedUp) {
  TableFixture t(GetParam(), 11);
  t.screen.show();
  QSignalSpy exit_pressed(&t.screen, &TableScreen::ExitToMenuPressed);
  t.game.StartDeal(false);
  testing::MousePlayCounts counts;
  ASSERT_NO_FATAL_FAILURE(t.PlayMatch(t.mouse, counts));
  ASSERT_EQ(t.game.state().phase, Phase::MatchClosed);
  EXPECT_GE(counts.deals, 1);
  EXPECT_GE(counts.discards_on_empty_pile, 1);
  EXPECT_GE(counts.pile_takes, counts.discards_on_empty_pile);
  EXPECT_TRUE(std::max(t.game.state().match_totals[0], t.game.state().match_totals[1]) >= 100);
  EXPECT_TRUE(Played(t.sounds, "WTasoKo"));
  EXPECT_TRUE(Played(t.sounds, "WHodsDo"));
  EXPECT_TRUE(Played(t.sounds, "SDing00"));
  EXPECT_TRUE(Played(t.sounds, "WKoGood") || Played(t.sounds, "WKoBads"));
  t.ClickAt(t.screen.Layout().second_button.center());
  EXPECT_EQ(exit_pressed.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, MouseMatch, ::testing::Values(1, 3, layout::kFullScreen),
                         testing::WindowSizeName);

TEST(TableScreen, ExitButtonIsDeadUntilTheMatchIsSummedUp) {
  TableFixture t(1);
  t.screen.show();
  QSignalSpy exit_pressed(&t.screen, &TableScreen::ExitToMenuPressed);
  t.game.StartDeal(false);
  t.ClickAt(t.screen.Layout().second_button.center());
  EXPECT_EQ(exit_pressed.count(), 0);
}

TEST(TableScreen, HandClicksSelectAndDeselectOnlyWhileDiscarding) {
  TableFixture t(3);
  t.screen.show();
  t.game.StartDeal(false);
  t.PressMain();
  while (t.game.state().phase != Phase::LocalTakes) engine::ComputerOpponentStep(t.game);
  t.ClickAt(t.SlotPoint(Seat::Local, 2));
  EXPECT_EQ(t.screen.SelectedSlot(), 0) << "no choosing before taking";
  t.ClickAt(t.PilePoint(kStockColumn));
  ASSERT_EQ(t.game.state().phase, Phase::LocalDiscards);
  const QImage unchosen = t.screen.grab().toImage();
  t.ClickAt(t.SlotPoint(Seat::Local, 4));
  EXPECT_EQ(t.screen.SelectedSlot(), 4);
  EXPECT_TRUE(Played(t.sounds, "SDing00"));
  EXPECT_NE(t.screen.grab().toImage(), unchosen) << "the chosen card is marked";
  t.ClickAt(t.SlotPoint(Seat::Local, 6));
  EXPECT_EQ(t.screen.SelectedSlot(), 4) << "another card while one is chosen does nothing";
  t.ClickAt(t.SlotPoint(Seat::Local, 4));
  EXPECT_EQ(t.screen.SelectedSlot(), 0);
  EXPECT_TRUE(Played(t.sounds, "SDing0N"));
  EXPECT_EQ(t.screen.grab().toImage(), unchosen) << "the card lies as it did before";
}

// A take's sound is heard to its end before play goes on: the player's
// choice and discard made meanwhile follow its end, in their order; then the
// discard's sound holds play in its turn, unless it is not heard at all.
TEST(TableScreen, ClicksMadeWhileATakeIsHeardFollowItsSound) {
  for (const bool discard_heard : {true, false}) {
    TableFixture t(1);
    t.screen.show();
    t.game.StartDeal(false);
    t.PressMain();
    while (t.game.state().phase != Phase::LocalTakes) engine::ComputerOpponentStep(t.game);
    t.sounds.hold_sounds = true;
    t.sounds.effects.clear();
    t.ClickAt(t.PilePoint(kStockColumn));
    ASSERT_EQ(t.game.state().phase, Phase::LocalDiscards);
    EXPECT_TRUE(t.screen.SoundHoldsPlay());
    const int slot = testing::WorstSlot(t.game.state());
    const engine::CardCode chosen = t.game.state().hand(Seat::Local).slot(slot).code;
    t.ClickAt(t.SlotPoint(Seat::Local, slot));
    t.ClickAt(t.PilePoint(kDiscardColumn));
    EXPECT_EQ(t.screen.SelectedSlot(), 0) << "nothing is chosen while the take sounds";
    EXPECT_FALSE(Played(t.sounds, "SDing00"));
    ASSERT_EQ(t.sounds.effects.front(), "WHodsDo");

    t.sounds.hold_sounds = discard_heard;
    t.sounds.EndSounds();
    EXPECT_TRUE(Played(t.sounds, "SDing00"));
    EXPECT_EQ(t.game.state().phase, Phase::OpponentTakes);
    EXPECT_EQ(t.game.state().table.pile.Top().code, chosen);
    EXPECT_EQ(t.screen.SoundHoldsPlay(), discard_heard);
    t.sounds.EndSounds();
    EXPECT_FALSE(t.screen.SoundHoldsPlay());
  }
}

// A game on the fixture's table dealt from a known deck, begun, the local
// player having taken the upcard.
struct KnownDeal {
  KnownDeal(TableFixture& t, const char* cards)
      : deck(engine::testing::DeckStartingWith(cards)),
        game(t.screen.events(), [this] { return deck; }),
        mouse(t.screen, game) {
    t.screen.Attach(game);
    game.StartDeal(false);
    mouse.PressMain();
    mouse.ClickAt(mouse.PilePoint(kDiscardColumn));
  }
  engine::Deck deck;
  engine::Game game;
  testing::MousePlayer mouse;
};

// A gin's bonus sound is heard to its end: "Next Round" pressed meanwhile
// deals only once it has ended.
TEST(TableScreen, NextRoundPressedWhileAGinIsHeardDealsAfterIt) {
  TableFixture t(1);
  t.screen.show();
  KnownDeal deal(t, "2D 2S JH TS 9C 8C 6H 5D 4S 3C  AH 2H 3H 4H 5S 6S 7S 8D 9D TD  JD");
  engine::Game& game = deal.game;
  const testing::MousePlayer& mouse = deal.mouse;
  const engine::Hand& hand = game.state().hand(Seat::Local);
  int ace = 1;
  while (ace < hand.count && hand.slot(ace).code != engine::testing::Card("AH")) ++ace;
  mouse.ClickAt(mouse.SlotPoint(Seat::Local, ace));
  mouse.ClickAt(mouse.PilePoint(kKnockColumn));
  ASSERT_EQ(game.state().phase, Phase::DealEnded);

  t.sounds.hold_sounds = true;
  mouse.PressMain();
  ASSERT_EQ(game.state().phase, Phase::DealScored);
  EXPECT_TRUE(Played(t.sounds, "WPlMore"));
  EXPECT_TRUE(t.screen.SoundHoldsPlay());
  mouse.PressMain();
  EXPECT_EQ(game.state().deal_counter, 1) << "no deal while the gin sounds";
  t.sounds.EndSounds();
  EXPECT_EQ(game.state().deal_counter, 2);
  EXPECT_EQ(game.state().begun, engine::Begun::Dealt);
  EXPECT_FALSE(t.screen.SoundHoldsPlay());
}

// The knock place refuses a card that leaves more than the limit, with its
// sound, and the card stays chosen; a card within the limit knocks.
TEST(TableScreen, KnockAboveTheLimitIsRefusedAndKeepsTheChoice) {
  TableFixture t(1);
  t.screen.show();
  KnownDeal deal(t, "KC QS JH TS 9C 8C 6H 5D 4C 3C  AH 2H 3H 4S 5S 6S 7D 8D 9D TC  KD");
  engine::Game& game = deal.game;
  const testing::MousePlayer& mouse = deal.mouse;
  const auto slot_of = [&](const char* card) {
    const engine::Hand& hand = game.state().hand(Seat::Local);
    int slot = 1;
    while (slot < hand.count && hand.slot(slot).code != engine::testing::Card(card)) ++slot;
    return slot;
  };
  const int ace = slot_of("AH");
  mouse.ClickAt(mouse.SlotPoint(Seat::Local, ace));
  mouse.ClickAt(mouse.PilePoint(kKnockColumn));
  EXPECT_TRUE(Played(t.sounds, "WWrongs"));
  EXPECT_EQ(t.screen.SelectedSlot(), ace);
  EXPECT_EQ(game.state().phase, Phase::LocalDiscards);

  mouse.ClickAt(mouse.SlotPoint(Seat::Local, ace));
  mouse.ClickAt(mouse.SlotPoint(Seat::Local, slot_of("KD")));
  mouse.ClickAt(mouse.PilePoint(kKnockColumn));
  EXPECT_EQ(game.state().phase, Phase::DealEnded);
  EXPECT_EQ(game.state().table.knock_place, engine::testing::Card("KD"));
  EXPECT_EQ(t.screen.SelectedSlot(), 0);
}

TEST(TableScreen, RightClickSpeaksOwnCardsButNotTheHiddenOpponents) {
  TableFixture t(1);
  t.screen.show();
  t.game.StartDeal(false);
  t.ClickAt(t.SlotPoint(Seat::Local, 3), Qt::RightButton);
  ASSERT_EQ(t.sounds.spoken.size(), 1u);
  EXPECT_EQ(t.sounds.spoken[0], t.game.state().hand(Seat::Local).slot(3).code);
  t.ClickAt(t.SlotPoint(Seat::Opponent, 3), Qt::RightButton);
  EXPECT_EQ(t.sounds.spoken.size(), 1u);
  t.ClickAt(t.PilePoint(kDiscardColumn), Qt::RightButton);
  ASSERT_EQ(t.sounds.spoken.size(), 2u);
  EXPECT_EQ(t.sounds.spoken[1], t.game.state().table.pile.Top().code);
}

TEST(TableScreen, CardAtFindsTheSlotUnderTheMouseInEveryWindowSize) {
  for (const int size : {1, 3, 5}) {
    TableFixture t(size);
    t.game.StartDeal(false);
    const int count = t.game.state().hand(Seat::Local).count;
    const QRect hand = t.screen.Layout().hands[1];
    const std::vector<int> lefts = SpreadHand(hand.width(), count, t.CardWidth());
    for (int slot = 1; slot <= count; ++slot) EXPECT_EQ(t.screen.CardAt(Seat::Local, lefts[slot - 1]), slot) << size;
    EXPECT_EQ(t.screen.CardAt(Seat::Local, lefts[count - 1] + t.CardWidth()), 0) << size;
  }
}

// Plays the local side of a match until a take offers a knock; false when the
// match ends first.
bool PlayUntilKnockOffered(TableFixture& t) {
  t.game.StartDeal(false);
  for (int step = 0; step < 5000 && t.game.state().phase != Phase::MatchClosed; ++step) {
    const engine::DealState& state = t.game.state();
    if (state.begun == engine::Begun::Dealt || state.phase >= Phase::DealEnded) {
      t.PressMain();
    } else if (state.phase == Phase::LocalTakes) {
      t.sounds.effects.clear();
      t.ClickAt(t.PilePoint(kStockColumn));
      const bool offered = t.game.CanKnock();
      EXPECT_EQ(Played(t.sounds, "SGGetKn"), offered);
      if (offered) return true;
    } else if (state.phase == Phase::LocalDiscards) {
      PlayLocalTurn(t);
    } else {
      engine::ComputerOpponentStep(t.game);
    }
  }
  return false;
}

TEST(TableScreen, KnockPlaceShowsCanKnockWithItsSoundWhenAKnockIsPossible) {
  bool offered = false;
  for (unsigned seed = 1; seed <= 10 && !offered; ++seed) {
    TableFixture t(1, seed);
    t.screen.show();
    offered = PlayUntilKnockOffered(t);
  }
  EXPECT_TRUE(offered);
}

// A chat line uses the memo's room up to the frame: a line that fits is
// shown whole, a longer one is cut with "..." and still ends inside.
class ChatMemo : public ::testing::TestWithParam<int> {};

TEST_P(ChatMemo, ALineIsShownWholeWhenItFitsAndNeverRunsOverTheFrame) {
  TableFixture t(GetParam());
  t.screen.show();
  const QRect memo = t.screen.Layout().memo;
  // The memo is the network games' element; shown here by hand.
  ElementImage* image = nullptr;
  for (auto* element : t.screen.findChildren<ElementImage*>())
    if (element->geometry() == memo) image = element;
  ASSERT_NE(image, nullptr);
  image->show();
  const auto& s = t.screen.Look().scale;
  const QFont font = RoleFont(t.screen.Look().serif, s.ScaleK(14), false);
  const int room = memo.width() - s.ScaleK(kChatLeft + kChatRight);
  t.screen.ClearChat();
  const QImage bare = image->grab().toImage();
  const auto ink = [&](const QString& line) {
    t.screen.ClearChat();
    t.screen.AddChatLine(1, line);
    const QImage drawn = image->grab().toImage();
    QRect box;
    for (int y = 0; y < bare.height(); ++y)
      for (int x = 0; x < bare.width(); ++x)
        if (drawn.pixel(x, y) != bare.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
  };
  // The longest whole line the room takes, then fifteen wide letters.
  QString fits = QStringLiteral("Good game, see you");
  while (QFontMetrics(font).horizontalAdvance(fits) > room) fits.chop(1);
  ASSERT_GE(fits.size(), 12) << "the room takes a chat line of twelve letters";
  const QRect whole = ink(fits);
  EXPECT_GE(whole.width(), QFontMetrics(font).horizontalAdvance(fits) - s.ScaleK(4)) << "cut short";
  const QRect cut = ink(QString(15, 'W'));
  EXPECT_LE(cut.right(), memo.width() - s.ScaleK(kChatRight) + 1);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ChatMemo, ::testing::Values(1, 3, layout::kFullScreen), testing::WindowSizeName);

}  // namespace
}  // namespace brisknot::table
