/*
 * Settles a knocked deal in three steps. The layoff lists are cleaned so that each card sits in
 * them once. The defender's unmelded cards that match the lists are then found. Finally the two
 * deadwood counts become deal scores, and a doubled deal doubles both sides.
 */
#include "scoring.h"

#include <algorithm>

#include "deal_state.h"
#include "hand_analysis.h"

namespace brisknot::engine {
namespace {

void BlankRepeats(std::array<CardCode, 6>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    // Blanks entry i when an equal card stands earlier, so the first occurrence is kept: {5H, 9C,
    // 5H} becomes {5H, 9C, empty}.
    if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) != list.begin() + static_cast<long>(i)) {
      list[i] = CardCode::Empty();
    }
  }
}

}  // namespace

void CleanLayoffLists(LayoffLists& layoffs) {
  BlankRepeats(layoffs.extends);
  BlankRepeats(layoffs.extends_by_two);
  for (CardCode& card : layoffs.extends_by_two) {
    if (std::find(layoffs.extends.begin(), layoffs.extends.end(), card) != layoffs.extends.end()) {
      card = CardCode::Empty();
    }
  }
}

Layoff LayOff(const Hand& defender, const LayoffLists& layoffs) {
  Layoff layoff;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const HandSlot& card = defender.slot(slot);
    if (card.code.IsEmpty() || card.meld) continue;
    for (size_t t = 0; t < layoffs.extends.size(); ++t) {
      const bool extends = card.code == layoffs.extends[t];
      const bool extends_by_two = !layoffs.extends_by_two[t].IsEmpty() && card.code == layoffs.extends_by_two[t] &&
                                  HandHolds(defender, layoffs.extends[t]);
      if (extends || extends_by_two) {
        layoff.points += card.points;
        layoff.laid_off[slot - 1] = true;
        // Stopping at the first match adds a card's points only once.
        break;
      }
    }
  }
  return layoff;
}

KnockScore ScoreKnock(int knocker_deadwood, int defender_deadwood, bool double_deal) {
  KnockScore score;
  if (knocker_deadwood < defender_deadwood) {
    score.gin_bonus = knocker_deadwood == 0;
    // E.g. 5 against 20 gives the knocker 15; 0 against 20 gives 20 plus the gin bonus.
    score.knocker = defender_deadwood - knocker_deadwood + (score.gin_bonus ? kGinBonus : 0);
  } else {
    score.undercut = true;
    // Ties land here too: 7 against 7 gives the defender 0 plus the undercut bonus.
    score.defender = knocker_deadwood - defender_deadwood + kUndercutBonus;
  }
  if (double_deal) {
    score.knocker *= 2;
    score.defender *= 2;
  }
  return score;
}

}  // namespace brisknot::engine
