#include "settings/words/words.h"
#include "shell/main_window/main_window.h"
#include "shell/openings/account_opening.h"
#include "shell/openings/cycle_end_opening.h"
#include "shell/session/club_rated_match.h"
#include "ui/text/word_text.h"

// A match against the computer while logged in: charged before, settled after.
namespace brisknot::shell {

using words::MessageId;

bool TForm1::ChargeRatedMatch() {
  if (!started_.club || !started_.club->account().logged_in() || settings().networkPlay) return true;
  // Logged in, only a match for the global rating is played against the computer.
  if (!AskForRatedMatch(context_)) return false;
  rated::RatedPlay& rated = started_.club->rated();
  if (rated.Register(RatedVoiceOver(this, context_.dialogs, context_.sounds))) {
    rated.MarkRunning();
    return true;
  }
  context_.dialogs.ShowNotice(this, ui::WordText(MessageId::CouldNotConnectToServer));
  return false;
}

void TForm1::SettleRatedMatch(int difference, int general) {
  if (!started_.club || !started_.club->rated().busy()) return;
  const rated::RatedEnding ending = started_.club->rated().End(difference, general, RatedVoiceOver(this, context_.dialogs, context_.sounds));
  if (!ending.cycle) return;
  if (ending.cycle->reward < 0) context_.dialogs.ShowNotice(this, ui::WordText(MessageId::RewardNotCredited));
  OpenCycleEnd(context_, {dialogs::CycleKind::kAccount, ending.cycle->place, ending.cycle->score, ending.cycle->reward});
}

}  // namespace brisknot::shell
