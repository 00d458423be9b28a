#include "dialogs/count_window/count_window.h"
#include "platform/codepage.h"
#include "table/main_window/main_window.h"

// The right-click "General score": where the member stands in this match.
namespace brisknot::main_window {

dialogs::CountInputs TForm1::CountInputsNow() const {
  const engine::DealState& state = match_->game().state();
  const SeatedMember& seated = match_->seated();
  dialogs::CountInputs in;
  in.gamesBefore = seated.before ? seated.before->matchCount : 0;
  in.gamesNow = in.gamesBefore + 1;
  in.ratingBefore = seated.before ? seated.before->rating : 0.0;
  in.generalBefore = state.general_score_before;
  in.difference = state.match_totals[engine::SeatIndex(engine::Seat::Local)] -
                  state.match_totals[engine::SeatIndex(engine::Seat::Opponent)];
  if (clubSession_ && clubSession_->rated().busy()) {
    in.kind = dialogs::CountedMatch::kAccount;
    in.gamesNow = clubSession_->rated().record().Kon + 1;
    in.accountKonL = clubSession_->rated().record().KonL;
    in.accountRating = clubSession_->rated().record().Rating;
  }
  return in;
}

void TForm1::OpenGeneralScore() {
  if (screen_ != Screen::kTable || !match_) return;
  const dialogs::CountInputs in = CountInputsNow();
  sounds_.PlayEffect("WOpenFo");
  const int accountState = clubSession_ ? int(clubSession_->account().state()) : 1;
  const QString player = QString::fromStdString(platform::Cp1251ToUtf8(match_->seated().name));
  dialogs::TFormCount window({dialogs::GenCount(in), in.kind, settings().networkPlay, player, accountState},
                             ui::DesignHost{store_, sources_, NoticeOverWindow()}, this);
  window.exec();
}

}  // namespace brisknot::main_window
