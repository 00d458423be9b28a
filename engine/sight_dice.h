#pragma once

#include <cstdint>

#include "seat_sight.h"

namespace brisknot::engine {

// A small fast generator (splitmix64) seeded by everything a seat sees, so
// that a player who guesses at the unseen cards guesses the same way every
// time it sees the same: its moves never depend on a clock.
class SightDice {
 public:
  explicit SightDice(const SeatSight& sight);

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. bound - 1.
  int Below(int bound) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(bound) >> 32); }

 private:
  std::uint64_t state_;
};

}  // namespace brisknot::engine
