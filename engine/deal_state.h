#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "deal_table.h"

namespace brisknot::engine {

// Who is to act, and in which step.
enum class Phase : std::uint8_t {
  OpponentTakes = 1,
  LocalTakes = 2,
  Stopped = 3,  // a tournament game stopped by a clock or a lost line; no operation acts in it
  OpponentDiscards = 11,
  LocalDiscards = 12,
  DealEnded = 20,
  DealScored = 21,
  MatchDecided = 22,
  MatchClosed = 23,
};

enum class LanRole : std::uint8_t { Alone = 0, Host = 1, Client = 2 };

struct PlayMode {
  LanRole lan = LanRole::Alone;
  bool tournament = false;
  bool tournament_first_seat = false;  // the relay's first seat deals itself entries 1 to 10

  bool AgainstComputer() const { return lan == LanRole::Alone && !tournament; }
};

// What the analysis says of a card of a hand; the table draws it around the
// card. The letters name the overlay pictures.
enum class SlotMark : char {
  None = '\0',  // no deal dealt yet
  Plain = '#',
  Meld = 'y',
  LaidOff = 'a',
};

// How far the current deal has got.
enum class Begun : std::uint8_t {
  NotDealt,
  Dealt,    // waiting for "To Begin"
  Running,  // play running
};

inline constexpr int kGinBonus = 25;
inline constexpr int kUndercutBonus = 25;
inline constexpr int kMatchTarget = 100;

struct DealState {
  DealTable table;
  PlayMode mode;
  Phase phase = Phase::LocalTakes;
  Begun begun = Begun::NotDealt;
  bool table_active = false;
  bool awaiting_deal = false;  // a LAN client waits for the host's deal string
  int deal_counter = 0;
  int knocker = 0;        // 0 nobody, else the seat number
  bool dead_deal = false;
  bool match_over = false;
  std::array<int, 2> deal_scores{};    // by SeatIndex
  std::array<int, 2> match_totals{};   // by SeatIndex
  int match_difference = 0;            // local total minus opponent total
  int general_score_before = 0;
  int general_score_now = 0;
  std::array<std::array<SlotMark, kHandSlots>, 2> slot_marks{};  // by SeatIndex, then slot - 1
  std::string opponent_name;

  const Hand& hand(Seat seat) const { return table.hand(seat); }
  SlotMark& mark(Seat seat, int slot) { return slot_marks[SeatIndex(seat)][slot - 1]; }
};

}  // namespace brisknot::engine
