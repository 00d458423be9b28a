#include "settings/words/words.h"
#include "shell/main_window/main_window.h"
#include "shell/menu/member_labels.h"
#include "shell/openings/account_opening.h"
#include "shell/openings/cycle_end_opening.h"
#include "shell/session/club_rated_match.h"
#include "ui/text/word_text.h"

// The account at the menu, and a match against the computer for the global
// rating: charged before, settled after.
namespace brisknot::shell {

using words::MessageId;

bool TForm1::AccountOnMenu() const {
  return started_.club && started_.club->account().logged_in() && !settings().networkPlay;
}

void TForm1::ShowAccountMember(bool fresh) {
  accountShown_ = AccountOnMenu();
  if (!accountShown_) return;
  rated::RatedPlay& rated = started_.club->rated();
  if (fresh || !rated.recordRead()) rated.Refresh();
  // Unread, the account still owns the button: its click opens the account window.
  const club::TQelGame record = rated.recordRead() ? rated.record() : club::TQelGame{};
  const auto view = club_files::MemberListView(settings().clubTableMode);
  ShowAccountOnButton(*screens_.menu->MemberButton(club_files::kMemberSlots),
                      AccountButtonCaption(started_.club->account().user().Nick, record, view), pictures_.cardsDesign);
}

void TForm1::OnAccountStateChanged() {
  // Into or out of the rated state the button stays the account's.
  if (screens_.shown != Screen::kMenu || AccountOnMenu() == accountShown_) return;
  if (AccountOnMenu()) started_.club->rated().Refresh();  // another account may have logged in
  EnterMenu();
}

void TForm1::StartRatedMatch(bool fromAccountWindow) {
  account::Account& account = started_.club->account();
  if (fromAccountWindow) {
    context_.sounds.PlayEffect("WOpenFo");
    if (!AskForRatedMatch(context_)) return;
  } else {
    account.SetPlayingRated(true);
  }
  if (!ChargeRatedMatch()) return;
  SeatedMember member;
  member.slot = kRatedSlot;
  member.name = account.user().Nick;
  member.onlineMatchesBefore = started_.club->rated().record().Kon;  // read as the advance was charged
  StartMatch(std::move(member), nullptr);
}

bool TForm1::ChargeRatedMatch() {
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
