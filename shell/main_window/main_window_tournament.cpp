// The relayed match the tournament's lobby starts, how it ends, and the way
// back to the lobby after it.

#include "online/club/tournament_requests.h"
#include "platform/codepage.h"
#include "shell/main_window/main_window.h"
#include "shell/matches/match_history.h"
#include "shell/matches/player_pictures.h"
#include "shell/matches/relay_match.h"
#include "shell/openings/tournament_opening.h"
#include "ui/text/word_text.h"

namespace brisknot::shell {

using words::MessageId;

void TForm1::StartRelayMatch(RelayStart start) {
  if (started_.media) started_.media->DealStarting();
  SeatedMember member;
  member.slot = kTournamentSlot;
  member.name = started_.club->account().user().Nick;
  member.onlineMatchesBefore = start.standing.Kon;
  auto game = std::make_unique<engine::Game>(start.seat->link, view_);
  game->SetOpponentName(start.opponent);
  game->SetGeneralScoreBefore(start.standing.Score);
  // A tournament game is the club server's to record, not the club file's.
  MatchClub club{CurrentClubFile(), club_files::ClubAccess::kNotWritable};
  auto sound = [this](std::string_view name) { context_.sounds.PlayEffect(name); };
  auto match = std::make_unique<RelayMatch>(std::move(game), member, std::move(club), std::move(start.seat),
                                            chat_->controls(), *screens_.table, sound, start.standing);
  connect(match.get(), &RelayMatch::Ended, this, &TForm1::OnRelayMatchEnded);
  // The players' pictures go beside the history, for the banners' hints.
  const std::filesystem::path historyFolder = context_.programFolder / kHistoryFolderName;
  const club::TQelUser& own = started_.club->account().user();
  const auto utf8 = [](const std::string& cp1251) { return QString::fromStdString(platform::Cp1251ToUtf8(cp1251)); };
  SavePlayerPictures(started_.club->link(), historyFolder,
                     {{{utf8(start.opponent), start.opponentSex}, {utf8(own.Nick), own.Sex}}});
  match->ShowPlayerPictures(historyFolder);
  ShowMatch(std::move(match));
}

// A game broken off: what happened. The stopped table waits for "Exit to
// menu", which ends the match as after its result.
void TForm1::OnRelayMatchEnded(relay::Ending ending) {
  if (screens_.shown != Screen::kTable || !match_) return;
  const QString name = QString::fromStdString(platform::Cp1251ToUtf8(match_->game().state().opponent_name));
  const QString won = "\n" + ui::WordText(MessageId::YouWon);
  switch (ending) {
    case relay::Ending::OpponentLeft:
      context_.sounds.PlayEffect("WWrongs");
      context_.dialogs.ShowNotice(this, ui::WordText(MessageId::OnlinePlayer) + " " + name + " " +
                                    ui::WordText(MessageId::InterruptedTheGame) + won);
      break;
    case relay::Ending::OpponentTimedOut:
      context_.sounds.PlayEffect("WKoGutX");
      context_.dialogs.ShowNotice(this, ui::WordText(MessageId::TimeUpPlayer) + " " + name + " " +
                                    ui::WordText(MessageId::TimeIsUp) + won);
      break;
    case relay::Ending::OwnTimeOut:
      context_.sounds.PlayEffect("WWrongs");
      context_.dialogs.ShowNotice(this, ui::WordText(MessageId::YourTimeIsUp) + "\n" + ui::WordText(MessageId::YouLose));
      break;
    case relay::Ending::ConnectionLost:
    case relay::Ending::PartnerLeft:
      context_.dialogs.ShowError(this, ui::WordText(MessageId::LostConnectionWithServer));
      break;
  }
}

// After a relayed match: the club's record of it, then the lobby again,
// which shows the new standing.
void TForm1::ReturnToTournament() {
  const auto* relayed = dynamic_cast<const RelayMatch*>(match_.get());
  if (!relayed || !started_.club) return;
  const club::TQelClient& before = relayed->standingBefore();
  const club::TourRating after = club::ReadTourRating(started_.club->link(), before.Nick);
  // A game the club has recorded counts one more.
  if (after.kon > before.Kon) {
    context_.dialogs.ShowNotice(this, ui::WordText(MessageId::Result) + QString::number(after.score - before.Score) + "\n" +
                                  ui::WordText(MessageId::Rating) + ": " + QString::number(after.rating));
  }
  OpenTournamentLobby(context_);
}

}  // namespace brisknot::shell
