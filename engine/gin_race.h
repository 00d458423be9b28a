#pragma once

#include <cstdint>
#include <vector>

#include "card_set.h"
#include "sight_dice.h"

namespace brisknot::engine {

// Weighs hands by the race to end the deal. Each hand plays on alone over the
// same imagined runs of cards, taking the other seat's discard when it makes
// more meld cards and giving up cards as the standard player does, while the
// other seat may end the deal at any turn with a fixed chance. A gin wins the
// bonus and the other seat's likely deadwood; with a knock limit the hand also
// knocks once its deadwood is within it, winning the other seat's likely
// deadwood less its own and a share of the undercut risk. The other seat's end
// costs the deadwood held then and its likely bonus. The same runs for every
// hand keep the comparison between hands fair.
class GinRace {
 public:
  // `draws_left`: how many more times the seat may draw before the deal ends dead.
  // `knock_limit`: 0 where only gin ends the deal.
  GinRace(CardSet unseen, CardSet discarded, int draws_left, SightDice& dice, int knock_limit = 0);

  // The points ten cards may expect with the seat's own draw next.
  double Drawing(CardSet ten) const;
  // The same with the other seat to move first.
  double Waiting(CardSet ten) const;
  // Eleven cards: gin, or the best card to give up.
  double Holding(CardSet eleven) const;

 private:
  double PlayOn(CardSet ten, const std::int8_t* run) const;
  // What ending the deal is worth to this seat, or costs it, holding `deadwood`.
  double Knocking(int deadwood) const;
  double OtherEnds(int deadwood) const;

  CardSet discarded_;
  int knock_limit_ = 0;
  double other_ends_ = 0;          // the other seat's chance to end the deal on a turn
  int turns_ = 0;                  // per run
  std::vector<std::int8_t> runs_;  // per turn: the other seat's discard, then the stock card
};

}  // namespace brisknot::engine
