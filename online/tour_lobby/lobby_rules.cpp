#include "online/tour_lobby/lobby_rules.h"

#include <algorithm>

namespace brisknot::online {

bool SeatEmpty(const club::TQelClient& client) { return client.Nick == "X"; }

bool WaitsForOpponent(const club::TQelTable& record) {
  return SeatEmpty(record.Seats[0]) != SeatEmpty(record.Seats[1]);
}

SeatLook LookOfSeat(const club::TQelTable& record, int table, int seat, const HeldSeat& held, bool server_on) {
  if (!server_on) return {SeatCaption::kServerOff, {}, false};
  const club::TQelClient& client = record.Seats[seat - 1];
  const bool first_taken = !SeatEmpty(record.Seats[0]);
  if (!SeatEmpty(client)) {
    // The own seat, also the second one: the lobby is open only before the first deal.
    if (held.table == table && held.seat == seat) return {SeatCaption::kLogOff, {}, true};
    return {SeatCaption::kOccupant, client.Nick + " : " + std::to_string(client.Score), false};
  }
  if (seat == 1) return {SeatCaption::kTakeThePlace, {}, !held.Any()};
  return {first_taken ? SeatCaption::kTakeThePlace : SeatCaption::kFree, {}, !held.Any() && first_taken};
}

words::MessageId RulesOfTable(int table) {
  if (table <= 4) return words::MessageId::Classic;
  if (table <= 7) return words::MessageId::Oklahoma;
  return words::MessageId::Straight;
}

int WelcomeFontPoints(std::size_t length) {
  if (length > 54) return 20;
  if (length > 39) return 24;
  return 28;
}

std::string ShownServerText(std::string text) {
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

}  // namespace brisknot::online
