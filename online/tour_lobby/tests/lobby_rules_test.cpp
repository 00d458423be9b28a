#include "online/tour_lobby/lobby_rules.h"

#include <gtest/gtest.h>

namespace brisknot::online {
namespace {

club::TQelTable TableWith(const std::string& first, const std::string& second) {
  club::TQelTable table;
  table.Seats[0].Nick = first;
  table.Seats[0].Score = 12;
  table.Seats[1].Nick = second;
  table.Seats[1].Score = -3;
  return table;
}

TEST(LobbyRulesTest, SeatButtonsFollowWhoSitsAndWhatThePlayerHolds) {
  const HeldSeat none;
  const HeldSeat own_first{5, 1};
  const HeldSeat own_second{5, 2};
  struct Case {
    const char* name;
    club::TQelTable table;
    int seat;
    HeldSeat held;
    bool server_on;
    SeatCaption caption;
    bool enabled;
    std::string occupant;
  } cases[] = {
      {"empty first seat", TableWith("X", "X"), 1, none, true, SeatCaption::kTakeThePlace, true, ""},
      {"second seat before the first", TableWith("X", "X"), 2, none, true, SeatCaption::kFree, false, ""},
      {"second seat once the first is taken", TableWith("Ann", "X"), 2, none, true, SeatCaption::kTakeThePlace, true,
       ""},
      {"someone in the first seat", TableWith("Ann", "X"), 1, none, true, SeatCaption::kOccupant, false, "Ann : 12"},
      {"someone in the second seat", TableWith("Ann", "Bob"), 2, none, true, SeatCaption::kOccupant, false,
       "Bob : -3"},
      {"the own first seat", TableWith("Me", "X"), 1, own_first, true, SeatCaption::kLogOff, true, ""},
      {"the own second seat before the game", TableWith("Ann", "Me"), 2, own_second, true, SeatCaption::kLogOff,
       true, ""},
      {"the first seat across the own second", TableWith("Ann", "Me"), 1, own_second, true, SeatCaption::kOccupant,
       false, "Ann : 12"},
      {"a free seat while holding one", TableWith("X", "X"), 1, own_first, true, SeatCaption::kTakeThePlace, false,
       ""},
      {"a second seat while holding one", TableWith("Ann", "X"), 2, own_first, true, SeatCaption::kTakeThePlace,
       false, ""},
      {"server off", TableWith("Ann", "X"), 2, none, false, SeatCaption::kServerOff, false, ""},
  };
  for (const Case& c : cases) {
    const int table = c.held.Any() ? c.held.table : 3;
    const SeatLook look = LookOfSeat(c.table, table, c.seat, c.held, c.server_on);
    EXPECT_EQ(look.caption, c.caption) << c.name;
    EXPECT_EQ(look.enabled, c.enabled) << c.name;
    EXPECT_EQ(look.occupant, c.occupant) << c.name;
  }
}

TEST(LobbyRulesTest, ATableWaitsWhileOneSeatAloneIsTaken) {
  EXPECT_TRUE(WaitsForOpponent(TableWith("Ann", "X")));
  EXPECT_TRUE(WaitsForOpponent(TableWith("X", "Ann")));
  EXPECT_FALSE(WaitsForOpponent(TableWith("X", "X")));
  EXPECT_FALSE(WaitsForOpponent(TableWith("Ann", "Bob")));
}

TEST(LobbyRulesTest, RulesFontAndServerText) {
  EXPECT_EQ(RulesOfTable(4), words::MessageId::Classic);
  EXPECT_EQ(RulesOfTable(6), words::MessageId::Oklahoma);
  EXPECT_EQ(RulesOfTable(8), words::MessageId::Straight);
  EXPECT_EQ(WelcomeFontPoints(39), 28);
  EXPECT_EQ(WelcomeFontPoints(40), 24);
  EXPECT_EQ(WelcomeFontPoints(54), 24);
  EXPECT_EQ(WelcomeFontPoints(55), 20);
  EXPECT_EQ(ShownServerText("Welcome_to_the_tournament"), "Welcome to the tournament");
}

}  // namespace
}  // namespace brisknot::online
