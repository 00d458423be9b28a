#include "shell/main_window/main_window.h"

#include "platform/codepage.h"
#include "settings/words/words.h"
#include "shell/matches/computer_level.h"
#include "shell/matches/computer_match.h"
#include "shell/openings/cycle_end_opening.h"
#include "shell/matches/wait_banner.h"
#include "shell/session/match_choice.h"
#include "ui/text/word_text.h"

// Sitting down at the table, leaving it early and the end of a match.
namespace brisknot::shell {

using words::MessageId;

// The table has a design of its own: the cards' purple one, or the
// background the menu shows. Without the graphics library neither has the
// cards' design.
std::vector<std::string> TForm1::LoadTableBackground(resources::BackgroundChoice choice,
                                                     const resources::BackgroundOutcome& menu) {
  choice.style = menu.style;
  choice.colour = menu.colour;
  choice.cardsDesign = !menu.onlineGraphicsMissing && settings().gameTableDesign == settings::Design::kDecorated;
  std::vector<std::string> missing;
  if (choice.cardsDesign == menu.cardsDesign) {
    pictures_.tableBackground = pictures_.background;
    pictures_.tableCardsDesign = menu.cardsDesign;
  } else {
    const resources::BackgroundOutcome table = resources::LoadBackground(choice, context_.sources, pictures_.tableBackground);
    pictures_.tableCardsDesign = table.cardsDesign;
    missing = table.messages;
  }
  pictures_.plainBackground = {QImage(), pictures_.tableBackground.windowColour};
  return missing;
}

void TForm1::ChooseMember(int slot) {
  if (screens_.shown != Screen::kMenu) return;
  TouchEffect();
  if (AccountOnMenu() && slot == club_files::kMemberSlots) {
    StartRatedMatch(true);
    return;
  }
  SeatedMember member;
  member.slot = slot;
  std::string memberLine;
  if (slot <= club_files::kMemberSlots) {
    const auto lines = club_files::ReadClubLines(CurrentClubFile());
    member.before = club_files::ReadMember(CurrentClubFile(), slot);
    if (!lines || !member.before) return;  // an empty slot does nothing
    memberLine = lines->members[slot - 1];
  }
  context_.sounds.PlayEffect("WOpenFo");
  if (AccountOnMenu()) {
    const MatchChoice choice = AskMatchChoice(this);
    if (choice == MatchChoice::kRated) StartRatedMatch(false);
    if (choice != MatchChoice::kFriendly) return;
  }
  std::optional<PlayerEntry> entry;
  std::unique_ptr<LanSeat> seat;
  if (settings().networkPlay) {
    if (auto asked = AskNetworkPlayer(slot, memberLine)) {
      entry = std::move(asked->first);
      seat = std::move(asked->second);
    }
  } else if (slot <= club_files::kMemberSlots) {
    entry = context_.dialogs.AskMemberPassword(this, slot, memberLine);
  } else {
    entry = context_.dialogs.AskNewPlayer(this, QString::fromStdString(settings().playerName), net::kNameLength);
  }
  if (!entry) return;
  member.name = entry->name;
  member.password = entry->password;
  StartMatch(std::move(member), std::move(seat));
}

void TForm1::StartMatch(SeatedMember member, std::unique_ptr<LanSeat> seat) {
  if (started_.media) started_.media->DealStarting();
  // The welcome dialog proposes the last name typed there, not the account's nick.
  if (member.slot != kRatedSlot)
    context_.store.Change([&member](settings::Settings& s) { s.playerName = platform::Cp1251ToUtf8(member.name); });
  const bool lan = seat != nullptr;
  // The table keeps pointing at the old game until it is given the new one.
  // A LAN game's moves made here go to the peer through the link.
  auto game = lan ? std::make_unique<engine::Game>(seat->link, view_) : std::make_unique<engine::Game>(view_);
  game->SetVariant(engine::RulesVariant(settings().rulesVariant));
  // A rated match goes on with the account's cycle, any other with the member's.
  const int generalBefore = member.slot == kRatedSlot ? started_.club->rated().record().Score
                            : member.before             ? member.before->cycleScore
                                                        : 0;
  game->SetGeneralScoreBefore(generalBefore);
  game->SetMode(engine::PlayMode{lan ? seat->connection->role() : engine::LanRole::Alone});
  if (!lan) {
    member.computer = PlayedLevel(settings().computerLevel, member.slot == kRatedSlot);
    game->SetDecisionMaker(engine::Seat::Opponent, engine::MakeComputerPlayer(*member.computer));
  }
  if (lan) {
    QString peer = seat->connection->opponent_name();
    while (peer.endsWith(QLatin1Char(' '))) peer.chop(1);  // a new player's name comes padded
    game->SetOpponentName(platform::Utf8ToCp1251(peer.toStdString()).value_or(std::string()));
  }
  MatchClub club{CurrentClubFile(), lan ? clubs_.networkAccess : clubs_.computerAccess};
  ShowMatch(lan ? NewLanMatch(std::move(game), std::move(member), std::move(club), std::move(seat))
                : std::make_unique<ComputerMatch>(std::move(game), std::move(member), std::move(club)));
}

void TForm1::ShowMatch(std::unique_ptr<Match> match) {
  screens_.table->setGeometry(QRect(QPoint(0, 0), pictures_.client));
  screens_.table->Arrange(BuildTableLook(match->seated()));
  screens_.table->Attach(match->game());
  match_ = std::move(match);
  // Play goes on once a sound heard to its end has ended.
  match_->HoldPlayWhile([this] { return screens_.table->SoundHoldsPlay(); });
  timer1_.stop();
  screens_.Show(Screen::kTable);
  SetMatchItemsEnabled(true);
  chat_->Place(screens_.table->Layout().memo, pictures_.scale);
  match_->Begin();
}

void TForm1::HideTable() {
  if (match_) match_->SetPlayTimerRunning(false);
  timer1_.setInterval(kMenuInterval);
  screens_.table->hide();
  update();
}

void TForm1::QuitToMenu() {
  context_.sounds.PlayEffect("WOpenFo");
  if (screens_.shown != Screen::kTable) return;
  const QString question = ui::WordText(MessageId::LeaveToMainMenuQuestion) + "\n" + ui::WordText(MessageId::AllDataWillBeLost);
  // A lost LAN connection may have ended the match while the question was open.
  if (!AskWithTheLoopHeld(question) || screens_.shown != Screen::kTable) return;
  recording_->Finish();
  ForfeitRunningMatch();
  if (started_.club) started_.club->rated().Abandon();
  HideTable();
  match_->Close();
  EnterMenu();
  timer1_.start(kMenuInterval);
}

bool TForm1::AskWithTheLoopHeld(const QString& question) {
  // The question's own event loop would otherwise let the computer move
  // underneath it, on a table the player may be about to leave.
  auto ask = [&] { return context_.dialogs.AskYesNo(this, question); };
  if (screens_.shown == Screen::kTable && match_) return match_->WithPlayHeld(ask);
  return WithTimerHeld(timer1_, ask);
}

void TForm1::ForfeitRunningMatch() {
  if (match_) context_.ReportClubUpdate(match_->Forfeit());
}

void TForm1::FinishMatch() {
  if (!match_ || !match_->game().state().match_over) return;
  EndMatch();
}

void TForm1::EndMatch() {
  HideTable();
  // The club, the history and the services are written with the window held.
  const WaitBanner waiting(*this, ui::WordText(MessageId::PleaseWait), kMatchEndBanner, settings().decorativeFont);
  const bool rated = started_.club && started_.club->rated().busy();
  const int general = match_->game().state().general_score_now;
  const Match::Result result = match_->Record();
  if (!result.completesCycle && result.difference != 0) {
    context_.sounds.PlayEffect(result.difference > 0 ? "WKoGood" : "WKoBads");
  }
  context_.ReportClubUpdate(result.update);
  AddToHistory(result.ratingAfter);
  ReportFinishedMatch();
  if (rated)
    SettleRatedMatch(result.difference, general);
  else if (result.completesCycle)
    OpenClubCycleEnd(context_, result, general);
  match_->game().LeaveTable();
  match_->Close();
  EnterMenu();
  timer1_.start(kMenuInterval);
  ReturnToTournament();
}

void TForm1::ChangeName() {
  if (screens_.shown != Screen::kTable) return;
  const SeatedMember& seated = match_->seated();
  const auto entry = context_.dialogs.AskNewPlayer(this, QString::fromStdString(platform::Cp1251ToUtf8(seated.name)),
                                           match_->LongestName());
  if (!entry) return;
  context_.ReportClubUpdate(match_->Rename(entry->name, entry->password));
  context_.store.Change([&seated](settings::Settings& s) { s.playerName = platform::Cp1251ToUtf8(seated.name); });
  context_.dialogs.ShowNotice(this, ui::WordText(MessageId::NameChangedNewName) + QString::fromStdString(settings().playerName));
  screens_.table->Arrange(BuildTableLook(seated));
}

}  // namespace brisknot::shell
