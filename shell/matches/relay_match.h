#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>

#include "online/club/records.h"
#include "online/relay/relay_connection.h"
#include "online/relay/relay_table_link.h"
#include "table/game_table/table_screen.h"
#include "shell/matches/lan_match.h"
#include "shell/matches/match.h"
#include "shell/matches/player_pictures.h"

namespace brisknot::shell {

// A seat at a tournament table: the connection to the table's relay and the
// link the game reports the moves made here through. The lobby takes it; the
// match it starts keeps it.
struct RelaySeat {
  relay::RelayConnection connection;
  relay::RelayTableLink link{connection};
};

// A tournament match relayed by the club's server: the moves travel on the
// relay link, the turn clocks run on the table, the players talk on the chat
// line. The seat was taken and connected in the lobby.
class RelayMatch : public QObject, public Match {
  Q_OBJECT

 public:
  // `game` reports its moves through `seat`'s link.
  RelayMatch(std::unique_ptr<engine::Game> game, SeatedMember seated, MatchClub club,
             std::shared_ptr<RelaySeat> seat, ChatControls chat, table::TableScreen& table,
             std::function<void(std::string_view)> sound, club::TQelClient standing);

  relay::RelayTableLink& link() { return link_; }
  // The players' pictures saved in `historyFolder` show over their name
  // banners until the match leaves the table.
  void ShowPlayerPictures(const std::filesystem::path& historyFolder);

  void Begin() override;
  int LongestName() const override;
  void Close() override;

  // The player's tournament standing when the match began.
  const club::TQelClient& standingBefore() const { return standing_; }

 protected:
  // The clock looks at the table after the local player's clicks.
  void Tick() override { link_.FollowTurn(); }

 Q_SIGNALS:
  // The match ended before its result (the opponent left or ran out of time,
  // the own time ran out, the relay went away).
  void Ended(brisknot::relay::Ending ending);

 private:
  void SetChatEnabled(bool enabled);
  void Send();
  void LeaveLink();

  std::shared_ptr<RelaySeat> seat_;
  relay::RelayTableLink& link_;
  ChatControls chat_;
  table::TableScreen& table_;
  std::function<void(std::string_view)> sound_;
  club::TQelClient standing_;
  std::unique_ptr<PlayerPictureHints> pictures_;
};

}  // namespace brisknot::shell
