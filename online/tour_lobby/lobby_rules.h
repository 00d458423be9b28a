#pragma once

#include <string>

#include "online/club/records.h"
#include "settings/words/words.h"

// What the tournament lobby shows, as rules apart from the window.
namespace brisknot::online {

inline constexpr int kTourTables = 10;

// The seat this player holds in the lobby; table 0 when none.
struct HeldSeat {
  int table = 0;
  int seat = 0;
  bool Any() const { return table != 0; }
};

enum class SeatCaption { kLogOff, kOccupant, kTakeThePlace, kFree, kServerOff };

struct SeatLook {
  SeatCaption caption = SeatCaption::kServerOff;
  std::string occupant;  // kOccupant: "nick : score", Windows-1251
  bool enabled = false;
};

// A seat button of table `table` (1 to 10). Seat 1 is always taken first;
// the player frees the seat he holds, either one, until the game begins.
SeatLook LookOfSeat(const club::TQelTable& record, int table, int seat, const HeldSeat& held, bool server_on);

// The table's rules: classic at tables 1 to 4, Oklahoma at 5 to 7, straight at 8 to 10.
words::MessageId RulesOfTable(int table);

// The welcome text's font: smaller for longer texts.
int WelcomeFontPoints(std::size_t length);

// The server's text as shown: its "_" are blanks.
std::string ShownServerText(std::string text);

bool SeatEmpty(const club::TQelClient& client);

// One player sits at the table and the other seat is free.
bool WaitsForOpponent(const club::TQelTable& record);

}  // namespace brisknot::online
