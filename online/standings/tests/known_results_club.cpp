#include "online/standings/tests/known_results_club.h"

#include <gtest/gtest.h>

#include "online/club/account_requests.h"
#include "online/club/club_addresses.h"
#include "online/club/tests/sample_member.h"

namespace brisknot::online::testing {
namespace {

using server::Result;

Result Scored(int gid, const char* nick, const char* country, const char* city, const char* sex, long long score) {
  Result result;
  result.gid = gid;
  result.nick = nick;
  result.country = country;
  result.city = city;
  result.r07 = sex;
  result.score = score;
  return result;
}

club::TQelUser MemberFromOslo(const char* nick, char sex) {
  club::TQelUser member = club::testing::SampleMember(nick, "secret1");
  member.City = "Oslo";
  member.Country1 = "Norway";
  member.Country2 = "1-035";
  member.Sex = sex;
  return member;
}

}  // namespace

std::unique_ptr<club::testing::ClubServerProcess> KnownResultsClub::server_;

std::string KnownResultsClub::BaseUrl() { return "http://127.0.0.1:" + std::to_string(server_->http_port()); }

club::ClubAddresses KnownResultsClub::Addresses() { return *club::AddressesOf(BaseUrl()); }

std::unique_ptr<club::ClubLink> KnownResultsClub::Link() { return std::make_unique<club::ClubLink>(Addresses()); }

std::unique_ptr<server::SqliteStorage> KnownResultsClub::Storage() {
  return std::make_unique<server::SqliteStorage>(server_->data_dir() / "club.db", false);
}

void KnownResultsClub::Start() {
  server_ = std::make_unique<club::testing::ClubServerProcess>();
  ASSERT_TRUE(server_->Start());
  const std::unique_ptr<server::SqliteStorage> opened = Storage();
  server::SqliteStorage& storage = *opened;
  for (const Result& result : {Scored(810, "Ann", "1-035", "Oslo", "W", 420), Scored(810, "Bob", "1-024", "Rome", "M", 300),
                               Scored(810, "Incognito", "1-001", "Moscow", "M", 120),
                               Scored(810, "Incognito", "1-001", "Moscow", "M", 50),
                               Scored(910, "Chen", "China", "Beijing", "M", 77),
                               Scored(1110, "Dora", "Norway", "Oslo", "W", 900)}) {
    storage.AddResult(result, 10);
  }
  struct Rated {
    const char* nick;
    char sex;
    double rating;
  };
  for (const Rated& rated : {Rated{"Dora", 'W', 12.5}, Rated{"Egon", 'M', 3.27727}}) {
    ASSERT_EQ(club::CreateAccount(*Link(), MemberFromOslo(rated.nick, rated.sex)), club::Created::kCreated);
    ASSERT_TRUE(storage.UpdateGameRecord(rated.nick, [&rated](const server::GameRecord& stored) {
      server::GameRecord record = stored;
      record.kon = 5;
      record.rating = rated.rating;
      return std::optional(record);
    }));
  }
  storage.RecordTourGame({1, {"Finn", "1-024", "Rome", "M"}, {"Gala", "1-035", "Oslo", "W"}, 300, -300, "result"},
                         [](server::TourPlayer& first, server::TourPlayer& second, const server::TourGame&) {
                           first.score = 300;
                           first.rating = 1540;
                           first.kon = 4;
                           second.score = -300;
                           second.rating = 1460;
                           second.kon = 12;
                         });
}

}  // namespace brisknot::online::testing
