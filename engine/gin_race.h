#pragma once

#include <cstdint>
#include <vector>

#include "card_set.h"
#include "sight_dice.h"

namespace brisknot::engine {

// Weighs hands where only gin ends a deal. Each hand plays on alone over the
// same imagined runs of cards, taking the other seat's discard when it makes
// more meld cards and giving up cards as the standard player does, while the
// other seat may gin at any turn with a fixed chance. A gin wins the bonus
// and the other seat's likely deadwood; the other seat's gin costs the bonus
// and the deadwood held then. The same runs for every hand keep the
// comparison between hands fair.
class GinRace {
 public:
  // `draws_left`: how many more times the seat may draw before the deal ends dead.
  GinRace(CardSet unseen, CardSet discarded, int draws_left, SightDice& dice);

  // The points ten cards may expect with the seat's own draw next.
  double Drawing(CardSet ten) const;
  // The same with the other seat to move first.
  double Waiting(CardSet ten) const;
  // Eleven cards: gin, or the best card to give up.
  double Holding(CardSet eleven) const;

 private:
  double PlayOn(CardSet ten, const std::int8_t* run) const;

  CardSet discarded_;
  int turns_ = 0;                  // per run
  std::vector<std::int8_t> runs_;  // per turn: the other seat's discard, then the stock card
};

}  // namespace brisknot::engine
