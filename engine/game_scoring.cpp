// The end of a deal and of the match: layoffs, scores, totals, the result panel.

#include "game.h"
#include "hand_analysis.h"
#include "scoring.h"

namespace brisknot::engine {

// Ends a deal in a fixed order: report the move, analyse the hands, lay off, score, show the
// result, then pick the next phase. A dead deal skips analysis, layoffs and scoring, so both deal
// scores stay zero.
void Game::FinishDealNow(const Move& move, bool made_here) {
  if (made_here) reports_.ReportMove(move, CardCode::Empty());
  DealTable& table = state_.table;
  const bool dead = state_.dead_deal;
  // A dead deal has no knocker. Seat::Opponent stands in only so that the deadwood fields below
  // each get a seat.
  const Seat knocker = dead ? Seat::Opponent : static_cast<Seat>(state_.knocker);
  const Seat defender = OtherSeat(knocker);
  if (!dead) {
    // The knocker's hand goes last, so that the layoff lists describe its melds.
    Analyse(defender);
    Analyse(knocker);
  }
  CleanLayoffLists(table.layoffs);
  state_.deal_scores = {};

  DealResult result;
  result.dead = dead;
  result.knocker = knocker;
  int knocker_deadwood = Deadwood(table.hand(knocker));
  int defender_deadwood = Deadwood(table.hand(defender));
  if (!dead) {
    ResetMarks(defender);
    ResetMarks(knocker);
    // Against a gin (knocker deadwood 0) the defender may lay off nothing, so its deadwood stands
    // in full.
    if (knocker_deadwood > 0) {
      const Layoff layoff = LayOff(table.hand(defender), table.layoffs);
      // The defender's deadwood falls by the points of its laid-off cards, and those cards are
      // marked. The loop is 1-based to match the mark slots.
      defender_deadwood -= layoff.points;
      for (int slot = 1; slot <= kHandSlots; ++slot) {
        if (layoff.laid_off[slot - 1]) state_.mark(defender, slot) = SlotMark::LaidOff;
      }
    }
    const KnockScore score = ScoreKnock(knocker_deadwood, defender_deadwood, table.double_deal);
    state_.deal_scores[SeatIndex(knocker)] = score.knocker;
    state_.deal_scores[SeatIndex(defender)] = score.defender;
    result.undercut_bonus = score.undercut ? kUndercutBonus : 0;
    result.gin_bonus = knocker_deadwood == 0 ? kGinBonus : 0;
  }
  const bool knocker_is_local = knocker == Seat::Local;
  result.deadwood_local = knocker_is_local ? knocker_deadwood : defender_deadwood;
  result.deadwood_opponent = knocker_is_local ? defender_deadwood : knocker_deadwood;
  // The local seat's net gain for the deal. For example, local 0 and opponent 14 gives -14.
  result.local_score = state_.deal_scores[SeatIndex(Seat::Local)] - state_.deal_scores[SeatIndex(Seat::Opponent)];

  // Both hands lie face up from here on.
  view_.DrawHand(Seat::Opponent, true);
  view_.DrawHand(Seat::Local, true);
  AddToTotals();
  view_.DrawScores();
  view_.ShowDealResult(result);

  // Gin is announced only when the knocker's deal score is positive, not on a zero deadwood alone.
  const bool gin_scored = !dead && knocker_deadwood == 0 && state_.deal_scores[SeatIndex(knocker)] > 0;
  if (gin_scored) view_.Announce(Happening::GinScored);
  if (state_.deal_scores[SeatIndex(Seat::Opponent)] > 0) view_.Announce(Happening::OpponentScored);
  if (state_.deal_scores[SeatIndex(Seat::Local)] > 0) view_.Announce(Happening::LocalScored);

  // This is checked after AddToTotals, so the deal just scored can decide the match.
  const bool decided = state_.match_totals[0] >= kMatchTarget || state_.match_totals[1] >= kMatchTarget;
  state_.phase = decided ? Phase::MatchDecided : Phase::DealScored;
  view_.SetMainButton(decided ? ButtonCaption::ToSumUp : ButtonCaption::NextRound, LocalLeads(state_.mode));
  view_.CaptureFinishedTable();
}

void Game::AddToTotals() {
  // Index i is a SeatIndex, and both seats add their deal score.
  for (int i = 0; i < 2; ++i) state_.match_totals[i] += state_.deal_scores[i];
  UpdateMatchDifference();
}

void Game::UpdateMatchDifference() {
  state_.match_difference =
      state_.match_totals[SeatIndex(Seat::Local)] - state_.match_totals[SeatIndex(Seat::Opponent)];
  // For example, with a general score of 30 before and totals of 120 (local) and 95 (opponent),
  // the difference is 25 and the general score now is 55.
  state_.general_score_now = state_.general_score_before + state_.match_difference;
}

void Game::CloseMatchNow(const Move& move, bool made_here) {
  if (made_here) reports_.ReportMove(move, CardCode::Empty());
  const int opponent = state_.match_totals[SeatIndex(Seat::Opponent)];
  const int local = state_.match_totals[SeatIndex(Seat::Local)];
  // With equal totals neither result is announced.
  if (opponent > local) view_.Announce(Happening::MatchLost);
  if (local > opponent) view_.Announce(Happening::MatchWon);
  // The difference is recomputed so that the panel shows the current totals.
  UpdateMatchDifference();
  view_.ShowMatchResult(local > opponent, state_.match_difference);
  view_.SetMainButton(ButtonCaption::ToSumUp, false);
  view_.SetSecondButton(ButtonCaption::ExitToMenu, true);
  state_.match_over = true;
  state_.phase = Phase::MatchClosed;
}

}  // namespace brisknot::engine
