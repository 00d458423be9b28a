#pragma once

#include <string_view>

#include "card.h"
#include "move.h"

namespace brisknot::engine {

// The moves made at this computer, for the other side of the table: the LAN
// peer or the tournament relay. Every call has a silent default, so a game
// whose moves go nowhere (against the computer, tests, tools) implements none.
class MoveReports {
 public:
  virtual ~MoveReports() = default;

  virtual void ReportDeal(std::string_view /*deal_string*/) {}
  // A move made here, at the moment it is played: before its effects, but a
  // begin once play has started. `card` is the card a discard or a knock
  // gives up. The tournament's next deal is asked for as the next-deal
  // confirmation; a LAN host's goes out as its deal string.
  virtual void ReportMove(const Move& /*move*/, CardCode /*card*/) {}
};

}  // namespace brisknot::engine
