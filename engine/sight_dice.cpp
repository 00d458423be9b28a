/*
 * Seeds the seat's generator from a hash of what the seat sees: the rules, its own cards, the pile
 * in order, each recorded move, then the counts and totals. Equal sights therefore give equal
 * seeds.
 */
#include "sight_dice.h"

#include "card_set.h"

namespace brisknot::engine {
namespace {

// FNV-1a, eight bytes at a time.
class Fnv {
 public:
  void Add(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      // Folds in the lowest byte and then shifts the next one down, so eight rounds use the whole
      // word.
      hash_ = (hash_ ^ (value & 0xFF)) * 0x100000001B3ull;
      value >>= 8;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

SightDice::SightDice(const SeatSight& sight) {
  Fnv hash;
  // Packs the small rule fields into one word at separate bit offsets, so each of them changes the
  // hash.
  hash.Add(static_cast<std::uint64_t>(sight.seat) << 40 | static_cast<std::uint64_t>(sight.variant) << 32 |
           static_cast<std::uint64_t>(sight.knock_limit) << 8 | static_cast<std::uint64_t>(sight.double_deal));
  hash.Add(CardsOf(sight.hand));
  for (int i = 0; i < sight.pile.count; ++i) hash.Add(BitOf(sight.pile.cards[i].code));
  for (int i = 0; i < sight.record.count; ++i) {
    const SeenMove& move = sight.record.moves[i];
    hash.Add(BitOf(move.card) ^ BitOf(move.drawn) << 1 ^ static_cast<std::uint64_t>(move.kind) << 62 ^
             static_cast<std::uint64_t>(move.seat) << 60);
  }
  hash.Add(static_cast<std::uint64_t>(sight.stock_count) << 48 ^ static_cast<std::uint64_t>(sight.own_total) << 24 ^
           static_cast<std::uint64_t>(sight.other_total));
  state_ = hash.value();
}

}  // namespace brisknot::engine
