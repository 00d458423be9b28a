// The relayed match the tournament's lobby starts, how it ends, and the way
// back to the lobby after it.

#include "online/club/tournament_requests.h"
#include "platform/codepage.h"
#include "shell/main_window/main_window.h"
#include "shell/matches/relay_match.h"
#include "shell/openings/tournament_opening.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {

using words::MessageId;

void TForm1::StartRelayMatch(RelayStart start) {
  if (media_) media_->DealStarting();
  SeatedMember member;
  member.slot = kTournamentSlot;
  member.name = clubSession_->account().user().Nick;
  auto game = std::make_unique<engine::Game>(start.seat->link, view_);
  game->SetOpponentName(start.opponent);
  game->SetGeneralScoreBefore(start.standing.Score);
  // A tournament game is the club server's to record, not the club file's.
  MatchClub club{CurrentClubFile(), club_files::ClubAccess::kNotWritable};
  auto sound = [this](std::string_view name) { sounds_.PlayEffect(name); };
  auto match = std::make_unique<RelayMatch>(std::move(game), member, std::move(club), std::move(start.seat),
                                            ChatControls{chatLine_, chatSend_}, *table_, sound, start.standing);
  connect(match.get(), &RelayMatch::Ended, this, &TForm1::OnRelayMatchEnded);
  ShowMatch(std::move(match));
}

// A game broken off: what happened. The stopped table waits for "Exit to
// menu", which ends the match as after its result.
void TForm1::OnRelayMatchEnded(relay::Ending ending) {
  if (screen_ != Screen::kTable || !match_) return;
  const QString name = QString::fromStdString(platform::Cp1251ToUtf8(match_->game().state().opponent_name));
  const QString won = "\n" + ui::WordText(MessageId::YouWon);
  switch (ending) {
    case relay::Ending::OpponentLeft:
      sounds_.PlayEffect("WWrongs");
      dialogs_.ShowNotice(this, ui::WordText(MessageId::OnlinePlayer) + " " + name + " " +
                                    ui::WordText(MessageId::InterruptedTheGame) + won);
      break;
    case relay::Ending::OpponentTimedOut:
      sounds_.PlayEffect("WKoGutX");
      dialogs_.ShowNotice(this, ui::WordText(MessageId::TimeUpPlayer) + " " + name + " " +
                                    ui::WordText(MessageId::TimeIsUp) + won);
      break;
    case relay::Ending::OwnTimeOut:
      sounds_.PlayEffect("WWrongs");
      dialogs_.ShowNotice(this, ui::WordText(MessageId::YourTimeIsUp) + "\n" + ui::WordText(MessageId::YouLose));
      break;
    case relay::Ending::ConnectionLost:
    case relay::Ending::PartnerLeft:
      dialogs_.ShowError(this, ui::WordText(MessageId::LostConnectionWithServer));
      break;
  }
}

// After a relayed match: the club's record of it, then the lobby again,
// which shows the new standing.
void TForm1::ReturnToTournament() {
  const auto* relayed = dynamic_cast<const RelayMatch*>(match_.get());
  if (!relayed || !clubSession_) return;
  const club::TQelClient& before = relayed->standingBefore();
  const club::TourRating after = club::ReadTourRating(clubSession_->link(), before.Nick);
  // A game the club has recorded counts one more.
  if (after.kon > before.Kon) {
    dialogs_.ShowNotice(this, ui::WordText(MessageId::Result) + QString::number(after.score - before.Score) + "\n" +
                                  ui::WordText(MessageId::Rating) + ": " + QString::number(after.rating));
  }
  OpenTournamentLobby(context_);
}

}  // namespace brisknot::shell
