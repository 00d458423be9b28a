#pragma once

#include <cstdint>

#include "seat_sight.h"

namespace brisknot::engine {

// One move of a computer seat.
struct Decision {
  enum class Kind : std::uint8_t { TakePile, TakeStock, Discard, Knock };
  Kind kind = Kind::TakeStock;
  int slot = 0;  // for Discard and Knock: the slot (1..11) of the card given up

  friend bool operator==(const Decision&, const Decision&) = default;
};

// Who decides a computer seat's moves. The game asks for one move at a time:
// a take while the seat holds ten cards, a discard or a knock with eleven.
// A knock it returns must be legal (deadwood within the knock limit).
class DecisionMaker {
 public:
  virtual ~DecisionMaker() = default;
  virtual Decision Decide(const SeatSight& sight) = 0;
};

}  // namespace brisknot::engine
