/*
 * Tests the duel tool: request lines built from a fixed position, answers read or refused, the
 * split of the player option, the win-rate interval and report, and whole duels between levels and
 * outside programs. Duel builds both seats, runs RunDuel with seed 3 and collects totals, error
 * text and report. Outside programs need sh and python3, and the example player's path comes from
 * BRISKNOT_EXAMPLE_PLAYER.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "duel_command.h"
#include "duel_players.h"
#include "engine/game.h"
#include "engine/tests/test_hands.h"
#include "engine/turns.h"
#include "player_protocol.h"

namespace brisknot::tools {
namespace {

using engine::Decision;
using engine::testing::Card;

struct DuelRun {
  DuelTotals totals;
  std::string errors;
  std::string report;
};

DuelRun Duel(const std::string& a, const std::string& b, long matches, engine::RulesVariant variant,
             std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  auto first = MakeDuelSeat(a, limit), second = MakeDuelSeat(b, limit);
  EXPECT_TRUE(first && second);
  // A fixed seed 3 makes runs with equal arguments give equal totals and reports.
  DuelSetup setup{{a, b}, {first.get(), second.get()}, matches, variant, 3};
  std::ostringstream errors;
  DuelRun run;
  run.totals = RunDuel(setup, errors);
  run.errors = errors.str();
  run.report = DuelReport(setup, run.totals);
  return run;
}

// The position of the protocol's example: the local seat opened by drawing
// the six of clubs and giving it up; the other seat took it and gave up its king.
engine::SeatSight ExamplePosition(engine::TableView& view, std::unique_ptr<engine::Game>& game) {
  const engine::Deck deck = engine::testing::DeckStartingWith(
      "KC QS JH TS 9C 8C 6H 5S 4C 3C AH 2H 3H 4S 5H 6S 7D 8D 9D TC 5D 6C 7H");
  // The game goes back through `game` so the caller can apply more moves after this sight; every
  // deal gets the same fixed deck.
  game = std::make_unique<engine::Game>(view, [deck] { return deck; });
  game->StartDeal(false);
  engine::PressMainButton(*game);
  // The slot of a card in a seat's hand; 0 when it is not there.
  auto slot_of = [&](engine::Seat seat, const char* card) {
    for (int slot = 1; slot <= engine::kHandSlots; ++slot) {
      if (game->state().hand(seat).slot(slot).code == Card(card)) return slot;
    }
    return 0;
  };
  using engine::Move;
  using engine::Origin;
  // Local moves carry Origin::Here and the opponent's carry Origin::Arrived.
  game->Apply(Move::TakeStock(engine::Seat::Local), Origin::Here);
  game->Apply(Move::Discard(engine::Seat::Local, slot_of(engine::Seat::Local, "6C")), Origin::Here);
  game->Apply(Move::TakePile(engine::Seat::Opponent), Origin::Arrived);
  game->Apply(Move::Discard(engine::Seat::Opponent, slot_of(engine::Seat::Opponent, "KC")), Origin::Arrived);
  return game->Sight(engine::Seat::Local);
}

TEST(PlayerProtocolTest, ARequestTellsEverythingTheSeatHasSeen) {
  engine::TableView view;
  std::unique_ptr<engine::Game> game;
  const engine::SeatSight sight = ExamplePosition(view, game);
  // The hand lists ten cards in slot order, and the pile shows the king the other seat just gave
  // up.
  EXPECT_EQ(RequestLine(sight),
            "take variant=classic knock=10 double=no you=0 them=0 stock=30 hand=4S,5H,6S,TC,AH,2H,3H,7D,8D,9D "
            "pile=KC seen=up:5D,you-drew:6C,you-gave:6C,they-took:6C,they-gave:KC");
  EXPECT_EQ(RequestLine(game->Sight(engine::Seat::Opponent)).substr(0, 4), "take");
  // The same deal told to the other seat: the local draw shows no card, and the sides swap names.
  EXPECT_NE(RequestLine(game->Sight(engine::Seat::Opponent)).find("seen=up:5D,they-drew,they-gave:6C,you-took:6C"),
            std::string::npos);
}

TEST(PlayerProtocolTest, AnswersAreReadOrRefusedWithTheReason) {
  engine::TableView view;
  std::unique_ptr<engine::Game> game;
  const engine::SeatSight take = ExamplePosition(view, game);
  game->Apply(engine::Move::TakePile(engine::Seat::Local), engine::Origin::Here);
  const engine::SeatSight discard = game->Sight(engine::Seat::Local);
  struct Case {
    const engine::SeatSight* sight;
    const char* answer;
    std::optional<Decision::Kind> kind;
    const char* card_or_failure;
  } cases[] = {
      {&take, "pile", Decision::Kind::TakePile, ""},
      {&take, " stock\r", Decision::Kind::TakeStock, ""},
      {&take, "Pile", std::nullopt, "answered \"Pile\" to a take request"},
      {&take, "discard KC", std::nullopt, "\"pile\" or \"stock\" was expected"},
      {&discard, "discard KC", Decision::Kind::Discard, "KC"},
      {&discard, "knock  TC ", Decision::Kind::Knock, "TC"},
      {&discard, "discard QS", std::nullopt, "the card is not in its hand"},
      {&discard, "discard", std::nullopt, "the card is not in its hand"},
      {&discard, "throw TC", std::nullopt, "\"discard CARD\" or \"knock CARD\" was expected"},
      {&discard, "stock", std::nullopt, "to a discard request"},
  };
  // Take requests accept only the exact lowercase words after trimming, so " stock\r" passes and
  // "Pile" fails; take decisions carry slot 0 and skip the card check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    std::string failure;
    const auto decision = ReadAnswer(*c.sight, c.answer, failure);
    ASSERT_EQ(decision.has_value(), c.kind.has_value()) << failure;
    if (decision) {
      EXPECT_EQ(decision->kind, *c.kind);
      if (decision->slot != 0) {
        EXPECT_EQ(engine::ToAscii(c.sight->hand.slot(decision->slot).code), c.card_or_failure);
      }
    } else {
      EXPECT_NE(failure.find(c.card_or_failure), std::string::npos) << failure;
    }
  }
}

TEST(DuelTest, PlayersAreNamedByLevelOrCommand) {
  struct Case {
    const char* text;
    std::optional<std::array<std::string, 2>> players;
  } cases[] = {
      {"expert,standard", std::array<std::string, 2>{"expert", "standard"}},
      {"cmd:a x,y,beginner", std::array<std::string, 2>{"cmd:a x,y", "beginner"}},
      {"expert,cmd:b,c", std::array<std::string, 2>{"expert", "cmd:b,c"}},
      {"expert", std::nullopt},
      {"experts,standard", std::nullopt},
      {"expert,", std::nullopt},
  };
  // Each case must split exactly as given.
  for (const Case& c : cases) EXPECT_EQ(SplitPlayers(c.text), c.players) << c.text;
  // Unknown level names and a bare command prefix make no seat.
  EXPECT_FALSE(MakeDuelSeat("grandmaster", std::chrono::milliseconds(1)));
  EXPECT_FALSE(MakeDuelSeat("cmd:", std::chrono::milliseconds(1)));
}

TEST(DuelTest, SeatsSwapOverTheSameDealsAndTheSameSeedPlaysTheSameMatches) {
  const DuelRun even = Duel("standard", "standard", 6, engine::RulesVariant::Oklahoma);
  EXPECT_EQ(even.totals.matches, 6);
  // Equal players over the same deals from both seats are expected to split six matches three and
  // three, with equal points.
  EXPECT_EQ(even.totals.wins[0], 3) << "each deal is played from both seats";
  EXPECT_EQ(even.totals.points[0], even.totals.points[1]);
  const DuelRun expert = Duel("expert", "beginner", 6, engine::RulesVariant::Classic);
  // A second run with the same arguments and seed must give the same report.
  EXPECT_EQ(expert.report, Duel("expert", "beginner", 6, engine::RulesVariant::Classic).report);
  EXPECT_EQ(expert.totals.wins[0] + expert.totals.wins[1], 6);
  // The winner of at least three of six matches is expected to hold at least 300 points, 100 per
  // match won.
  EXPECT_GE(std::max(expert.totals.points[0], expert.totals.points[1]), 100 * 3);
  EXPECT_TRUE(expert.errors.empty()) << expert.errors;
}

// Worked numbers for 65 wins in 100 with z = 1.96: centre (0.65 + 0.0192) / 1.0384 ≈ 0.6444,
// half-width 1.96 × √(0.002275 + 0.000096) / 1.0384 ≈ 0.0919, giving 0.5525 to 0.7364.
TEST(DuelTest, TheReportGivesAsWinRateWithItsInterval) {
  DuelTotals totals;
  totals.matches = 100;
  totals.wins = {65, 35};
  const DuelTotals::Interval rate = totals.RateOfA();
  EXPECT_DOUBLE_EQ(rate.rate, 0.65);
  EXPECT_NEAR(rate.low, 0.5525, 0.0005);
  EXPECT_NEAR(rate.high, 0.7364, 0.0005);
  // No players are needed: the report uses names, variant number, match count and seed.
  const DuelSetup setup{{"expert", "standard"}, {}, 100, engine::RulesVariant::Straight, 9};
  EXPECT_EQ(DuelReport(setup, totals),
            "A=expert B=standard variant=3 matches=100 seed=9\n"
            "wins: A=65 B=35\n"
            "points: A=0 B=0\n"
            "A wins 65.0% (95% confidence interval 55.3% to 73.6%)\n");
}

TEST(DuelTest, TheExamplePlayerPlaysWholeMatches) {
  // BRISKNOT_EXAMPLE_PLAYER must be a string literal, since it is joined to the command text at
  // compile time.
  const DuelRun run = Duel("cmd:python3 " BRISKNOT_EXAMPLE_PLAYER, "standard", 2, engine::RulesVariant::Classic);
  EXPECT_TRUE(run.errors.empty()) << run.errors;
  EXPECT_EQ(run.totals.failures[0], 0);
  EXPECT_EQ(run.totals.wins[0] + run.totals.wins[1], 2);
  EXPECT_GE(run.totals.points[0] + run.totals.points[1], 200);
}

// Each program fails in its own way: silence past 300 ms, a wrong word, an echoed greeting, a
// knock above the straight game's limit of 0, an overlong line, or an exit without an answer.
TEST(DuelTest, AProgramThatAnswersWronglyOrNotAtAllLosesEveryMatchAndTheDuelGoesOn) {
  struct Case {
    const char* program;
    std::chrono::milliseconds limit;
    const char* failure;
  } cases[] = {
      {"sh -c 'echo ready; cat >/dev/null'", std::chrono::milliseconds(300), "gave no answer within 300 ms"},
      {"python3 -c \"import sys; [print('ready' if l.startswith('brisknot') else 'hello', flush=True) for l in sys.stdin]\"",
       std::chrono::seconds(10), "answered \"hello\" to a take request"},
      {"cat", std::chrono::seconds(10), "answered \"brisknot 1\" to the greeting"},
      {"python3 -c \"import sys; [print('ready' if l.startswith('brisknot') else 'stock' if l.startswith('take') else "
       "'knock ' + l.partition('hand=')[2][:2], flush=True) for l in sys.stdin]\"",
       std::chrono::seconds(10), "a knock with deadwood above the knock limit of 0"},
      {"python3 -c \"import sys; [print('ready' if l.startswith('brisknot') else 'x' * 300, flush=True) for l in sys.stdin]\"",
       std::chrono::seconds(10), "longer than 200 characters"},
      {"sh -c 'exit 3'", std::chrono::seconds(10), "ended with exit status 3 without an answer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const DuelRun run = Duel("standard", std::string("cmd:") + c.program, 2, engine::RulesVariant::Straight, c.limit);
    // B fails both matches, so A wins both.
    EXPECT_EQ(run.totals.wins[0], 2);
    EXPECT_EQ(run.totals.failures[1], 2);
    // A message for match 2 shows that the program was started again after failing match 1 and
    // failed once more.
    EXPECT_NE(run.errors.find("match 2: player B"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(c.failure), std::string::npos) << run.errors;
  }
}

}  // namespace
}  // namespace brisknot::tools
