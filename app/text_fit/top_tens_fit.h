#pragma once

#include "online/club/club_addresses.h"
#include "online/server_read/server_read_window.h"
#include "online/tour_top10/tour_top10_window.h"

namespace brisknot::text_fit {

// A local club whose top ten holds the longest names a club file takes.
class FitLocalClubs : public online::LocalTopTens {
 public:
  std::optional<std::array<std::string, 10>> Lines(online::TopTenView) override {
    std::array<std::string, 10> lines;
    lines.fill("Maximilian-Alexander -99999");
    return lines;
  }
};

// The standings windows over a club that is not there (a closed port on
// this machine): their lists read "No Connect".
struct FitStandings {
  club::ClubLink club{*club::AddressesOf("http://127.0.0.1:1")};
  FitLocalClubs localClubs;
};

// The world top ten on the Windows table, as the menu opens it, and on the
// local club, as the decorated design's "Top Ten" opens it.
template <online::TopTenView kView>
class ServerReadForFit : private FitStandings, public online::TFormServerRead {
 public:
  explicit ServerReadForFit(const ui::DesignHost& design)
      : TFormServerRead(online::ServerReadHost{design, club, localClubs, online::TableName{"Maximilian12", "Rio"}},
                        kView) {}
};

class TourTop10ForFit : private FitStandings, public online::TFormTourTop10 {
 public:
  explicit TourTop10ForFit(const ui::DesignHost& design)
      : TFormTourTop10(online::TourTop10Host{design, club, {}}) {}
};

}  // namespace brisknot::text_fit
