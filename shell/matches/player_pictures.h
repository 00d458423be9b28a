#pragma once

// The pictures of a tournament game's players: saved beside the history as
// the game begins, shown in a balloon over each player's name banner.

#include <QObject>
#include <QString>

#include <array>
#include <filesystem>

#include "online/club/club_link.h"
#include "table/game_table/table_screen.h"

namespace brisknot::shell {

struct PicturedPlayer {
  QString nick;
  char sex = 'M';
};

// Saves each player's photo from the club, or the stand-in of the player's
// sex when the club has none, as "<nick>.bmp" in `historyFolder`.
void SavePlayerPictures(club::ClubLink& link, const std::filesystem::path& historyFolder,
                        const std::array<PicturedPlayer, 2>& players);

// While it lives, a hint over a name banner of `table` shows that player's
// saved picture; `nicks` by seat, the opponent's first.
class PlayerPictureHints : public QObject {
 public:
  PlayerPictureHints(table::TableScreen& table, std::filesystem::path historyFolder, std::array<QString, 2> nicks);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  table::TableScreen& table_;
  std::filesystem::path folder_;
  std::array<QString, 2> nicks_;
};

}  // namespace brisknot::shell
