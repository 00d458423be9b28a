#pragma once

#include "online/club/club_addresses.h"
#include "online/tour_lobby/tour_lobby.h"

namespace brisknot::text_fit {

// A member's way to the tournament through a club that is not there (a
// closed port on this machine): every seat of the lobby reads "Server Off"
// and the welcome "No Connect".
struct FitTournament {
  FitTournament() {
    user.Nick = "Maximilian12";
    user.City = "Rio-de-Janeiro";
  }
  club::ClubLink club{*club::AddressesOf("http://127.0.0.1:1")};
  relay::RelayConnection relay;
  relay::RelayTableLink table_link{relay};
  club::TQelUser user;
};

// The lobby as the text check opens it: built from the design host alone,
// like the other designed dialogs.
class TourLobbyForFit : private FitTournament, public online::TFTour {
 public:
  explicit TourLobbyForFit(const ui::DesignHost& design)
      : FitTournament(),
        TFTour(online::TourLobbyHost{design, club, user, relay, table_link, [](std::string_view) {},
                                     [](const QString&) {}}) {}
};

}  // namespace brisknot::text_fit
