#pragma once

#include <string_view>

#include "card.h"

namespace brisknot::engine {

// The moves made at this computer, for the other side of the table: the LAN
// peer or the tournament relay. Every call has a silent default, so a game
// whose moves go nowhere (against the computer, tests, tools) implements none.
class MoveReports {
 public:
  virtual ~MoveReports() = default;

  virtual void ReportDeal(std::string_view /*deal_string*/) {}
  virtual void ReportBegin() {}
  virtual void ReportTake(int /*source*/) {}
  virtual void ReportDiscard(CardCode /*card*/) {}
  virtual void ReportKnock(int /*slot*/) {}
  virtual void ReportDealEnd() {}
  virtual void ReportMatchEnd() {}
  // The tournament's next deal comes from the relay, on request.
  virtual void RequestNextDeal() {}
};

}  // namespace brisknot::engine
