#include "online/relay/turn_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace brisknot::relay {
namespace {

using engine::Begun;
using engine::Phase;
using engine::Seat;

engine::DealState Running(Phase phase, bool first_seat) {
  engine::DealState state;
  state.table_active = true;
  state.begun = Begun::Running;
  state.phase = phase;
  state.mode = {engine::LanRole::Alone, true, first_seat};
  return state;
}

TEST(TurnClockTest, TheClockFollowsWhoIsToAct) {
  struct Case {
    Phase phase;
    Begun begun;
    bool first_seat;
    std::optional<Seat> side;
  } cases[] = {
      {Phase::LocalTakes, Begun::Running, false, Seat::Local},
      {Phase::LocalDiscards, Begun::Running, true, Seat::Local},
      {Phase::OpponentTakes, Begun::Running, true, Seat::Opponent},
      {Phase::OpponentDiscards, Begun::Running, false, Seat::Opponent},
      // The first seat begins, confirms and deals on, on either computer.
      {Phase::OpponentTakes, Begun::Dealt, true, Seat::Local},
      {Phase::LocalTakes, Begun::Dealt, false, Seat::Opponent},
      {Phase::DealEnded, Begun::Running, true, Seat::Local},
      {Phase::DealScored, Begun::Running, false, Seat::Opponent},
      {Phase::MatchDecided, Begun::Running, false, Seat::Opponent},
      {Phase::MatchClosed, Begun::Running, true, std::nullopt},
      {Phase::LocalTakes, Begun::NotDealt, true, std::nullopt},
  };
  for (const Case& c : cases) {
    engine::DealState state = Running(c.phase, c.first_seat);
    state.begun = c.begun;
    EXPECT_EQ(SideToAct(state), c.side) << static_cast<int>(c.phase) << " " << static_cast<int>(c.begun);
  }
}

TEST(TurnClockTest, TheLocalClockCountsDownWithTheWarningAndRunsOut) {
  TurnClock clock;
  ASSERT_TRUE(clock.Follow(Running(Phase::LocalTakes, true)));
  EXPECT_EQ(clock.seconds(), TurnClock::kSeconds);
  std::vector<TurnClock::Tick> ticks;
  for (int second = 0; second < TurnClock::kSeconds + 2; ++second) ticks.push_back(clock.TakeSecond());
  const int normal = TurnClock::kSeconds - 1 - TurnClock::kWarningSeconds;
  for (int i = 0; i < normal; ++i) EXPECT_EQ(ticks[i], TurnClock::Tick::Normal) << i;
  for (int i = normal; i < TurnClock::kSeconds - 1; ++i) EXPECT_EQ(ticks[i], TurnClock::Tick::Warning) << i;
  EXPECT_EQ(ticks[TurnClock::kSeconds - 1], TurnClock::Tick::RanOut);
  EXPECT_EQ(ticks[TurnClock::kSeconds], TurnClock::Tick::Quiet) << "it runs out once";
}

TEST(TurnClockTest, TheOpponentsClockIsSilentAndAMoveRestartsIt) {
  TurnClock clock;
  engine::DealState state = Running(Phase::OpponentTakes, true);
  clock.Follow(state);
  for (int second = 0; second < TurnClock::kSeconds; ++second) EXPECT_EQ(clock.TakeSecond(), TurnClock::Tick::Quiet);
  EXPECT_EQ(clock.seconds(), 0);
  EXPECT_FALSE(clock.Follow(state)) << "nothing moved";
  state.phase = Phase::OpponentDiscards;
  EXPECT_TRUE(clock.Follow(state));
  EXPECT_EQ(clock.seconds(), TurnClock::kSeconds);
  EXPECT_EQ(clock.side(), Seat::Opponent);
  state.phase = Phase::LocalTakes;
  ++state.table.pile.count;
  EXPECT_TRUE(clock.Follow(state));
  EXPECT_EQ(clock.side(), Seat::Local);
}

}  // namespace
}  // namespace brisknot::relay
