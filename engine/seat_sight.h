#pragma once

#include "deal_record.h"
#include "deal_table.h"

namespace brisknot::engine {

// Everything one seat may know when it is to act: the rules of the deal, its
// own hand, the pile, the discard log, how many cards the stock still holds,
// what both seats were seen to take and give up, and the match totals. Never
// the other hand or the order of the stock.
struct SeatSight {
  Seat seat = Seat::Local;
  RulesVariant variant = RulesVariant::Classic;
  int knock_limit = 10;
  bool double_deal = false;
  Hand hand;  // in the slots the table shows
  DiscardPile pile;
  DiscardLog log;
  int stock_count = 0;
  int own_total = 0;
  int other_total = 0;
  DealRecord record;

  // Holding eleven cards the seat discards or knocks; holding ten it takes.
  bool ToDiscard() const { return hand.count == kHandSlots; }
};

}  // namespace brisknot::engine
