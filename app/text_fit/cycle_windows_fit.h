#pragma once

#include "dialogs/count_window/count_window.h"
#include "dialogs/end_game/end_game_window.h"
#include "dialogs/top_ten/top_ten_window.h"
#include "online/club/club_link.h"
#include "online/server_write/server_write_window.h"

namespace brisknot::text_fit {

// The end-of-cycle window in the four cases a player meets it, built from the
// design host alone like the other designed dialogs.
template <dialogs::CycleKind kKind, long long kPlace, int kReward>
class EndGameForFit : public dialogs::TFormEndGame {
 public:
  explicit EndGameForFit(const ui::DesignHost& host)
      : TFormEndGame({kKind, kPlace, -1234, kReward}, host, [](std::string_view) {}) {}
};
using ClubCycleInTopTen = EndGameForFit<dialogs::CycleKind::kComputer, 5, 0>;
using ClubCycleOutside = EndGameForFit<dialogs::CycleKind::kNetwork, 0, 0>;
using AccountCycleRewarded = EndGameForFit<dialogs::CycleKind::kAccount, 1, 25>;
using AccountCycleOutside = EndGameForFit<dialogs::CycleKind::kAccount, 14, 0>;

// "General score" in a member's 41st match.
class CountForFit : public dialogs::TFormCount {
 public:
  explicit CountForFit(const ui::DesignHost& host)
      : TFormCount({{"41", "1", "-125", "37", "-88", " -3,50", " -3,49"}, dialogs::CountedMatch::kClub, false,
                    "Bartholomew", account::AccountState::kLoggedIn},
                   host) {}
};

// The club's top ten with its longest names and scores.
class TopTenForFit : public dialogs::TFormTopTen {
 public:
  explicit TopTenForFit(const ui::DesignHost& host);
};

// The world top ten's sending window over a club that is not asked.
struct UnaskedClub {
  club::ClubLink link{club::ClubAddresses{}};
};
class ServerWriteForFit : private UnaskedClub, public online::TFormServerWrite {
 public:
  explicit ServerWriteForFit(const ui::DesignHost& host) : UnaskedClub(), TFormServerWrite(host, link, -1234) {}
};

}  // namespace brisknot::text_fit
