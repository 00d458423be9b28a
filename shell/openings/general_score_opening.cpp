/*
 * Gathers the figures for the count window from the match at the table and shows that window
 * modally. CountInputsOf first fills the plain match figures. For a relayed match it then replaces
 * the games count with the tournament standing; while the club's rated match is busy it uses the
 * rated record instead.
 */
#include "dialogs/count_window/count_window.h"
#include "platform/codepage.h"
#include "shell/openings/program_context.h"

// The right-click "General score": where the member stands in this match.
namespace brisknot::shell {

namespace {

dialogs::CountInputs CountInputsOf(const Match& match, ClubSession* club) {
  const engine::DealState& state = match.game().state();
  const SeatedMember& seated = match.seated();
  dialogs::CountInputs in;
  in.gamesBefore = seated.before ? seated.before->matchCount : 0;
  // This match counts too: 4 games before gives 5.
  in.gamesNow = in.gamesBefore + 1;
  in.ratingBefore = seated.before ? seated.before->rating : 0.0;
  in.generalBefore = state.general_score_before;
  // Local minus opponent: totals of 120 and 95 give 25.
  in.difference = state.match_totals[engine::SeatIndex(engine::Seat::Local)] -
                  state.match_totals[engine::SeatIndex(engine::Seat::Opponent)];
  // A tournament game counts in the tournament's standing, not in a cycle.
  if (const auto* relayed = dynamic_cast<const RelayMatch*>(&match)) {
    const club::TQelClient& standing = relayed->standingBefore();
    in.kind = dialogs::CountedMatch::kTournament;
    in.gamesNow = standing.Kon + 1;
    in.tourScore = standing.Score;
    in.tourRating = standing.Rating;
  } else if (club && club->rated().busy()) {
    in.kind = dialogs::CountedMatch::kAccount;
    in.gamesNow = club->rated().record().Kon + 1;
    in.accountKonL = club->rated().record().KonL;
    in.accountRating = club->rated().record().Rating;
  }
  return in;
}

}  // namespace

void OpenGeneralScore(ProgramContext& context) {
  const Match* atTable = context.matchAtTable ? context.matchAtTable() : nullptr;
  // With no provider or no match at the table, nothing opens and no sound plays.
  if (!atTable) return;
  const Match& match = *atTable;
  const dialogs::CountInputs in = CountInputsOf(match, context.club);
  context.sounds.PlayEffect("WOpenFo");
  const account::AccountState accountState =
      context.club ? context.club->account().state() : account::AccountState::kLoggedOut;
  // The seated name goes through Cp1251ToUtf8 before it becomes a QString.
  const QString player = QString::fromStdString(platform::Cp1251ToUtf8(match.seated().name));
  dialogs::TFormCount window({dialogs::GenCount(in), in.kind, context.settings().networkPlay, player, accountState},
                             context.Design(), &context.window);
  window.exec();
}

}  // namespace brisknot::shell
