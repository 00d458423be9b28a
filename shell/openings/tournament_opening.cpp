/*
 * Opens the tournament lobby modeless for a logged-in account, with a fresh RelaySeat whose
 * connection and link the lobby shares. When the lobby is accepted with a dealt link, the seat,
 * the opponent and the own standing go to startRelayMatch, so the seat outlives the lobby.
 */
#include "shell/openings/tournament_opening.h"

#include "online/tour_lobby/tour_lobby.h"
#include "settings/words/words.h"
#include "shell/openings/world_top_ten_opening.h"
#include "ui/text/word_text.h"

// The tournament's lobby on a seat of its own; the match it starts keeps the seat.
namespace brisknot::shell {

void OpenTournamentLobby(ProgramContext& context) {
  // Without a club or a login, only the notice shows, before any sound.
  if (!context.club || !context.club->account().logged_in()) {
    context.Notice(ui::WordText(words::MessageId::LogInToAccount));
    return;
  }
  context.sounds.PlayEffect("WOpenFo");
  auto seat = std::make_shared<RelaySeat>();
  media::SoundOutput& sounds = context.sounds;
  auto sound = [&sounds](std::string_view name) { sounds.PlayEffect(name); };
  // Captures the context by reference, so the context must outlive the lobby.
  auto notify = [&context](const QString& text) { context.Notice(text); };
  online::TourLobbyHost host{context.Design(), context.club->link(), context.club->account().user(),
                             seat->connection, seat->link, sound, notify};
  host.world_top_ten = [&context](QWidget* over) {
    OpenWorldTopTenWindow(context, online::TopTenView::kTournament, over);
  };
  auto* lobby = new online::TFTour(host, &context.window);
  lobby->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(lobby, &QDialog::finished, &context.window, [&context, lobby, seat](int result) {
    if (result == QDialog::Accepted && seat->link.dealt() && context.startRelayMatch) {
      context.startRelayMatch(RelayStart{seat, lobby->opponent(), lobby->opponent_sex(), lobby->own()});
    }
  });
  lobby->open();
}

void OpenTournamentFromMenu(ProgramContext& context) {
  // Only the menu path adds the click effect.
  context.touchEffect();
  OpenTournamentLobby(context);
}

}  // namespace brisknot::shell
