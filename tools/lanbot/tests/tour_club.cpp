#include "tools/lanbot/tests/tour_club.h"

#include "online/club/account_requests.h"
#include "online/club/tests/sample_member.h"
#include "online/club/tournament_requests.h"

namespace brisknot::lanbot::testing {

TourClub::TourClub() : started_(server_.Start()) {
  if (started_) link_ = std::make_unique<club::ClubLink>(*club::AddressesOf(BaseUrl()));
}

std::string TourClub::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_.http_port()); }

std::string TourClub::NewMember(const std::string& stem) { return NewMemberNamed(stem + std::to_string(++members_)); }

std::string TourClub::NewMemberNamed(const std::string& nick) {
  const bool joined = club::CreateAccount(*link_, club::testing::SampleMember(nick, kPassword)) == club::Created::kCreated;
  return joined ? nick : std::string();
}

int TourClub::RelayPort(int table) {
  const club::TablesRead read = club::ReadTables(*link_);
  return read.ok ? read.tables[read.tables.size() - table].Port : 0;
}

long long TourClub::TourScore(const std::string& nick) { return club::ReadTourRating(*link_, nick).score; }

std::unique_ptr<TourBot> TourClub::Bot(const std::string& nick, int table, int seat, int matches) {
  TourBot::Settings settings;
  settings.base_url = BaseUrl();
  settings.nick = nick;
  settings.password = kPassword;
  settings.table = table;
  settings.seat = seat;
  settings.matches = matches;
  settings.tick_ms = 2;
  settings.seat_retry = std::chrono::milliseconds(50);
  return std::make_unique<TourBot>(settings);
}

}  // namespace brisknot::lanbot::testing
