#pragma once

#include <filesystem>
#include <memory>

#include "online/account/account.h"
#include "online/club/club_link.h"
#include "online/club/window_wait.h"
#include "online/rated_match/rated_play.h"
#include "shell/menu/account_lamp.h"

namespace brisknot::shell {

// The program's link to the online club and the player's account, for the
// whole run. Its start (the configuration page, then the saved log-in) runs
// once the window shows, with the window painting meanwhile, so a club that
// does not answer never holds back the intro.
class ClubSession {
 public:
  // `family_folder` holds the saved log-in and may name another club; the
  // account's lamp goes on `menu`.
  // `addresses`: the club's services, as the club address file and the
  // settings file name them.
  ClubSession(club::ClubAddresses addresses, const std::filesystem::path& family_folder,
              platform::AnimatedCursor* wait_cursor, QWidget* menu);

  club::ClubLink& link() { return link_; }
  account::Account& account() { return account_; }
  // The matches for the global rating, on this account.
  rated::RatedPlay& rated() { return rated_; }
  // The start has run.
  bool started() const { return started_; }
  AccountLamp& lamp() { return *lamp_; }

  // Once: the configuration page, then the log-in from the user file.
  void Start();

 private:
  club::WindowRunner runner_;
  club::ClubLink link_;
  account::Account account_;
  rated::RatedPlay rated_{link_, account_};
  AccountLamp* lamp_;  // owned by the menu
  bool starting_ = false;
  bool started_ = false;
};

}  // namespace brisknot::shell
