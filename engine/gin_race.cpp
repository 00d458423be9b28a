#include "gin_race.h"

#include <algorithm>
#include <array>

#include "standard_on_cards.h"

namespace brisknot::engine {
namespace {

constexpr int kRuns = 128;
// Past this many turns a gin of either seat is too far off to tell hands apart.
constexpr int kMostTurns = 16;
// The other seat's chance to go gin on any one turn, and its deadwood when
// this seat gins.
constexpr double kOtherGins = 0.1;
constexpr double kOtherDeadwood = 20;
constexpr double kGinBonus = 25;
constexpr double kGinWorth = kGinBonus + kOtherDeadwood;
// Each point of knock limit makes the other seat's end come sooner.
constexpr double kOtherKnocksPerLimitPoint = 0.01;
constexpr double kUndercutBonus = 25;
// Each point a knock keeps in deadwood risks this much in undercuts.
constexpr double kUndercutRiskPerPoint = 1;

// Eleven cards go gin when at most one of them is left out of melds.
bool Gin(CardSet eleven, const Arrangement& arrangement) { return CardCount(eleven & ~arrangement.melded) <= 1; }

int MeldCards(CardSet cards) { return CardCount(Arrange(cards).melded); }

}  // namespace

GinRace::GinRace(CardSet unseen, CardSet discarded, int draws_left, SightDice& dice, int knock_limit)
    : discarded_(discarded),
      knock_limit_(knock_limit),
      other_ends_(kOtherGins + kOtherKnocksPerLimitPoint * knock_limit) {
  std::array<int, kDeckSize> cards{};
  int count = 0;
  for (CardSet rest = unseen; rest != 0; rest &= rest - 1) cards[count++] = LowestBit(rest);
  turns_ = std::clamp(std::min(draws_left, count / 2), 0, kMostTurns);
  runs_.resize(static_cast<std::size_t>(kRuns * 2 * turns_));
  for (std::size_t next = 0; next < runs_.size();) {
    for (int i = 0; i < 2 * turns_; ++i) {
      std::swap(cards[i], cards[i + dice.Below(count - i)]);
      runs_[next++] = static_cast<std::int8_t>(cards[i]);
    }
  }
}

double GinRace::Knocking(int deadwood) const {
  if (deadwood == 0) return kGinWorth;
  return kOtherDeadwood - (1 + kUndercutRiskPerPoint) * deadwood;
}

// The other seat gins, or knocks with about half the limit: this seat pays
// its deadwood over that, or wins the undercut when it holds no more.
double GinRace::OtherEnds(int deadwood) const {
  if (knock_limit_ == 0) return -(kGinBonus + deadwood);
  const double gins = kOtherGins / other_ends_;
  const double knocker = knock_limit_ / 2.0;
  const double knocked = deadwood > knocker ? knocker - deadwood : kUndercutBonus + knocker - deadwood;
  return -gins * (kGinBonus + deadwood) + (1 - gins) * knocked;
}

double GinRace::PlayOn(CardSet ten, const std::int8_t* run) const {
  double points = 0, going_on = 1;
  int melded = MeldCards(ten);
  for (int turn = 0; turn < turns_; ++turn, run += 2) {
    const CardSet offered = CardSet{1} << run[0];
    const bool takes = MeldCards(ten | offered) > melded;
    const CardSet eleven = ten | (takes ? offered : CardSet{1} << run[1]);
    const Arrangement arrangement = Arrange(eleven);
    if (Gin(eleven, arrangement)) return points + going_on * kGinWorth;
    const int bit = StandardDiscard(eleven, arrangement, discarded_);
    const int deadwood = arrangement.deadwood - BitPoints(bit);
    if (deadwood <= knock_limit_) return points + going_on * Knocking(deadwood);
    ten = eleven & ~(CardSet{1} << bit);
    melded = CardCount(arrangement.melded);  // the card given up is deadwood
    points += going_on * other_ends_ * OtherEnds(deadwood);
    going_on *= 1 - other_ends_;
  }
  return points;
}

double GinRace::Drawing(CardSet ten) const {
  if (turns_ == 0) return 0;
  double sum = 0;
  for (std::size_t run = 0; run < runs_.size(); run += 2 * turns_) sum += PlayOn(ten, &runs_[run]);
  return sum / kRuns;
}

double GinRace::Waiting(CardSet ten) const {
  return other_ends_ * OtherEnds(Arrange(ten).deadwood) + (1 - other_ends_) * Drawing(ten);
}

double GinRace::Holding(CardSet eleven) const {
  const Arrangement arrangement = Arrange(eleven);
  if (Gin(eleven, arrangement)) return kGinWorth;
  double best = -kGinWorth - kDeckSize * 10;
  for (CardSet rest = eleven; rest != 0; rest &= rest - 1) {
    const CardSet ten = eleven & ~(rest & -rest);
    const int deadwood = Arrange(ten).deadwood;
    best = std::max(best, deadwood <= knock_limit_ ? Knocking(deadwood) : Waiting(ten));
  }
  return best;
}

}  // namespace brisknot::engine
