/*
 * Checks the computer player levels. Level names must read back to the same level. Every level
 * must play whole matches in the three rule variants with only legal moves, and give the same move
 * when asked again. Fixed hands pin down the choices of the expert and beginner players. SightOf
 * builds a small sight for those hands, and Given turns the chosen decision into text such as
 * "knock KS" so the cases read as plain strings.
 */
#include "engine/player_levels.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/game.h"
#include "engine/turns.h"
#include "engine/hand_analysis.h"
#include "engine/tests/test_hands.h"

namespace brisknot::engine {
namespace {

using testing::Card;
using testing::HandOf;

// Only the hand, an optional single pile card, the knock limit and the stock count are set. The
// tests pass ten cards with a pile card to ask for a take, and eleven cards with no pile to ask
// for a discard or a knock.
SeatSight SightOf(const std::string& hand, const char* pile_top, int knock_limit = 10, int stock = 20) {
  SeatSight sight;
  sight.hand = HandOf(hand);
  if (pile_top) {
    sight.pile.cards[0] = PlacedCard::Of(Card(pile_top));
    sight.pile.count = 1;
  }
  sight.knock_limit = knock_limit;
  sight.stock_count = stock;
  return sight;
}

std::string Given(const SeatSight& sight, const Decision& decision) {
  // Indexed by the numeric kind, so this table's order has to follow the Decision::Kind
  // enumerators.
  const char* kinds[] = {"pile", "stock", "discard ", "knock "};
  std::string text = kinds[static_cast<int>(decision.kind)];
  if (decision.kind == Decision::Kind::Discard || decision.kind == Decision::Kind::Knock) {
    text += ToAscii(sight.hand.slot(decision.slot).code);
  }
  return text;
}

// Each call makes a new player, so no answer depends on an earlier call.
std::string Move(PlayerLevel level, const SeatSight& sight) { return Given(sight, MakeComputerPlayer(level)->Decide(sight)); }

TEST(PlayerLevelsTest, NamesReadBack) {
  for (PlayerLevel level : kAllLevels) EXPECT_EQ(LevelFromName(LevelName(level)), level);
  EXPECT_EQ(LevelName(PlayerLevel::Expert), "expert");
  // The name lookup is case-sensitive and turns down an empty name.
  EXPECT_FALSE(LevelFromName("Expert"));
  EXPECT_FALSE(LevelFromName(""));
}

// Checks every move a level makes in whole matches against the standard
// player: legal, and the same when asked again.
class CheckedPlayer : public DecisionMaker {
 public:
  explicit CheckedPlayer(PlayerLevel level) : player_(MakeComputerPlayer(level)), again_(MakeComputerPlayer(level)) {}

  Decision Decide(const SeatSight& sight) override {
    const Decision decision = player_->Decide(sight);
    EXPECT_EQ(decision, again_->Decide(sight)) << "the same sight, another move";
    // Before discarding, the seat must take: the stock is always allowed, the pile only when it
    // holds a card.
    if (!sight.ToDiscard()) {
      EXPECT_TRUE(decision.kind == Decision::Kind::TakeStock ||
                  (decision.kind == Decision::Kind::TakePile && sight.pile.count > 0));
    } else {
      EXPECT_TRUE(decision.kind == Decision::Kind::Discard || decision.kind == Decision::Kind::Knock);
      EXPECT_TRUE(decision.slot >= 1 && decision.slot <= kHandSlots && !sight.hand.slot(decision.slot).code.IsEmpty());
      LayoffLists scratch;
      if (decision.kind == Decision::Kind::Knock) {
        // A knock is legal only when the deadwood left after discarding that slot is at most the
        // knock limit.
        EXPECT_LE(DeadwoodWithout(sight.hand, decision.slot, scratch), sight.knock_limit);
      }
    }
    ++moves;
    return decision;
  }
  int moves = 0;

 private:
  std::shared_ptr<DecisionMaker> player_;
  std::shared_ptr<DecisionMaker> again_;
};

TEST(PlayerLevelsTest, EveryLevelPlaysWholeMatchesLegallyAndTheSameWayTwice) {
  for (PlayerLevel level : kAllLevels) {
    for (RulesVariant variant : {RulesVariant::Classic, RulesVariant::Oklahoma, RulesVariant::Straight}) {
      SCOPED_TRACE(std::string(LevelName(level)) + " variant " + std::to_string(static_cast<int>(variant)));
      std::mt19937 random(5);
      TableView nothing;
      Game game(nothing, [&] { return ShuffleDeck(random); });
      auto checked = std::make_shared<CheckedPlayer>(level);
      game.SetDecisionMaker(Seat::Opponent, checked);
      game.SetVariant(variant);
      game.StartDeal(false);
      // The 20000-step cap keeps a stuck match from hanging the test. Whenever the deal is not
      // running or has ended, the main button is pressed to move on.
      for (int step = 0; step < 20000 && game.state().phase != Phase::MatchClosed; ++step) {
        const Phase phase = game.state().phase;
        if (game.state().begun != Begun::Running || phase >= Phase::DealEnded) {
          PressMainButton(game);
        } else if (phase == Phase::OpponentTakes || phase == Phase::OpponentDiscards) {
          ComputerOpponentStep(game);
        } else {
          LocalComputerStep(game);
        }
      }
      EXPECT_EQ(game.state().phase, Phase::MatchClosed);
      // More than 20 checked decisions shows the opponent seat really played.
      EXPECT_GT(checked->moves, 20);
    }
  }
}

TEST(PlayerLevelsTest, ExpertTakesAndKnocksGin) {
  // TC turns 7C 8C 9C into a four-card run, which is worth taking from the pile. Once TC is held,
  // knocking with KS leaves no deadwood, and that gin stands even at limit 0.
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf("AH 2H 3H 4C 4D 4S 7C 8C 9C KS", "TC")), "pile");
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf("AH 2H 3H 4C 4D 4S 7C 8C 9C TC KS", nullptr)), "knock KS");
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf("AH 2H 3H 4C 4D 4S 7C 8C 9C TC KS", nullptr, 0)), "knock KS");
}

TEST(PlayerLevelsTest, ExpertKnocksWithinTheLimitEarlyInTheDeal) {
  const std::string hand = "AH 2H 3H 4C 4D 4S 7C 8C 9C 8S KS";
  // Knocking with KS leaves only 8S, which is 8 deadwood and within both limits 10 and 8. Limit 0
  // allows only gin.
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf(hand, nullptr, 10)), "knock KS");
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf(hand, nullptr, 8)), "knock KS");
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf(hand, nullptr, 0)), "discard KS") << "Straight waits for gin";
}

TEST(PlayerLevelsTest, ExpertRacesToGinWhereOnlyGinEndsTheDeal) {
  const std::string hand = "AH 2H 3H 7C 8C 9C TC KS KH 6D 4S";
  const std::string straight = Move(PlayerLevel::Expert, SightOf(hand, nullptr, 0));
  // Dropping KS leaves 20 deadwood (KH 6D 4S), against 24 after dropping 6D and 26 after dropping
  // 4S.
  EXPECT_TRUE(straight == "discard 6D" || straight == "discard 4S") << straight << ": a third king makes gin";
  EXPECT_EQ(Move(PlayerLevel::Expert, SightOf(hand, nullptr, 10)), "discard KS") << "a knock counts deadwood";
}

TEST(PlayerLevelsTest, ExpertGoesOnRatherThanKnockIntoALikelyUndercut) {
  // After KS goes, only 8S is deadwood, which is within the limit of 10.
  SeatSight sight = SightOf("AH 2H 3H 4C 4D 4S 7C 8C 9C 8S KS", nullptr, 10);
  // The other seat took nine cards that meld: its tenth card alone is deadwood.
  for (const char* card : {"5D", "6D", "7D", "JH", "QH", "KH", "TS", "TD", "TC"}) {
    sight.record.DrewStock(Seat::Opponent, CardCode::Empty(), CardCode::Empty());
    sight.record.TookPile(Seat::Opponent, Card(card));
  }
  EXPECT_EQ(Move(PlayerLevel::Expert, sight), "discard KS");
}

TEST(PlayerLevelsTest, ExpertHoldsBackACardTheOtherSeatWasSeenToCollect) {
  const std::string hand = "AH 2H 3H 4C 4D 4S 7C 8C 9C QC JS";
  SeatSight sight = SightOf(hand, nullptr, 0);
  EXPECT_EQ(Move(PlayerLevel::Expert, sight), "discard QC") << "the queen has fewer ways to meld";
  for (const char* queen : {"QH", "QD"}) {
    sight.record.DrewStock(Seat::Opponent, CardCode::Empty(), CardCode::Empty());
    sight.record.TookPile(Seat::Opponent, Card(queen));
  }
  // Keeps the stock count in line with the two stock draws recorded above.
  sight.stock_count -= 2;
  EXPECT_EQ(Move(PlayerLevel::Expert, sight), "discard JS") << "the other seat holds two queens";
}

TEST(PlayerLevelsTest, BeginnerKnocksLateAndKeepsItsHighCards) {
  const std::string hand = "AH 2H 3H 4C 4D 4S 7C 8C 9C 8S KS";
  // After a KS knock, 8S is 8 deadwood. The beginner waits with 20 cards in the stock, knocks when
  // only 3 are left, and knocks at once with the lower 3S.
  EXPECT_EQ(Move(PlayerLevel::Beginner, SightOf(hand, nullptr, 10, 20)), "discard 8S") << "deadwood 8 is not enough yet";
  EXPECT_EQ(Move(PlayerLevel::Beginner, SightOf(hand, nullptr, 10, 3)), "knock KS") << "the stock runs low";
  EXPECT_EQ(Move(PlayerLevel::Beginner, SightOf("AH 2H 3H 4C 4D 4S 7C 8C 9C 3S KS", nullptr, 10, 20)),
            "knock KS");
}

TEST(PlayerLevelsTest, BeginnerTakesAPileCardOnlyForANewMeld) {
  // The hand holds the run 2H 3H 4H and a pair of nines. 9S completes a set, while 5H only adds to
  // the run that is already there.
  const std::string hand = "2H 3H 4H 9C 9D 5S KS QD 7C JH";
  EXPECT_EQ(Move(PlayerLevel::Beginner, SightOf(hand, "9S")), "pile") << "a set of nines";
  EXPECT_EQ(Move(PlayerLevel::Beginner, SightOf(hand, "5H")), "stock") << "it only lengthens the run";
  EXPECT_EQ(Move(PlayerLevel::Standard, SightOf(hand, "5H")), "pile") << "the standard player sees it";
}

}  // namespace
}  // namespace brisknot::engine
