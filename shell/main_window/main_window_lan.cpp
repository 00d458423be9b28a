#include "net/lan_texts.h"
#include "online/club/club_pages.h"
#include "shell/matches/lan_match.h"
#include "shell/main_window/main_window.h"
#include "ui/text/word_text.h"

// The LAN game in the main window: the welcome dialog's connection and a
// lost connection.
namespace brisknot::shell {

using words::MessageId;

std::unique_ptr<Match> TForm1::NewLanMatch(std::unique_ptr<engine::Game> game, SeatedMember member,
                                           MatchClub club, std::unique_ptr<LanSeat> seat) {
  auto match = std::make_unique<LanMatch>(std::move(game), std::move(member), std::move(club), std::move(seat),
                                          chat_->controls(), *screens_.table,
                                          [this](std::string_view name) { context_.sounds.PlayEffect(name); });
  connect(match.get(), &LanMatch::Interrupted, this, &TForm1::OnMatchInterrupted);
  return match;
}

std::optional<std::pair<PlayerEntry, std::unique_ptr<LanSeat>>> TForm1::AskNetworkPlayer(
    int slot, const std::string& memberLine) {
  auto connection = std::make_unique<net::LanConnection>();
  net::LanSetUp setUp{connection.get(), settings().networkAddress, settings().networkPort, {}};
  if (ClubSession* club = clubSession()) setUp.outsideAddress = [club] { return club::FetchOwnAddress(club->link()); };
  auto entry =
      context_.dialogs.AskNetworkPlayer(this, slot, memberLine, QString::fromStdString(settings().playerName), setUp);
  context_.store.Change([&setUp](settings::Settings& s) {
    s.networkAddress = setUp.address;
    s.networkPort = setUp.port;
  });
  // Only a made connection starts a match; whatever else was left running stops.
  if (!entry || connection->state() != net::LanConnection::State::NamesExchanged) {
    connection->Close();
    return std::nullopt;
  }
  return std::pair{std::move(*entry), std::make_unique<LanSeat>(std::move(connection))};
}

void TForm1::OnMatchInterrupted() {
  if (screens_.shown != Screen::kTable || !match_) return;
  context_.sounds.PlayEffect("WWrongs");
  context_.dialogs.ShowError(this, QString::fromStdString(net::InterruptedGameText(match_->game().state().mode.lan)));
  // No club file changes: nobody is to blame for a lost line.
  match_->game().LeaveTable();
  HideTable();
  EnterMenu();
  timer1_.start(kMenuInterval);
}

}  // namespace brisknot::shell
