#include "online/standings/tests/markup_club.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "online/club/club_addresses.h"
#include "server/storage/sqlite_storage.h"

namespace brisknot::online::testing {
namespace {

constexpr int kWebSiteField = 5;
constexpr const char* kCountry = "1-035";

server::Result MarkupResult(int gid) {
  server::Result result;
  result.gid = gid;
  result.nick = MarkupClub::kNick;
  result.country = kCountry;
  result.city = MarkupClub::kCity;
  result.r07 = "M";
  result.score = 1'000'000;
  return result;
}

server::TourPlayer Player(const char* nick) { return {nick, kCountry, MarkupClub::kCity, "M"}; }

long long NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

std::string MarkupClub::ProfileText(int field) {
  if (field == kWebSiteField) return kWebSite;
  return "<font color=red>" + std::to_string(field);  // the shortest field takes 20 characters
}

MarkupClub::MarkupClub() {
  // The server reads its configuration beside its data folder.
  std::ofstream(server_.data_dir().parent_path() / "club.conf", std::ios::app)
      << "welcome_text = " << kWelcome << "\n";
  started_ = server_.Start();
  if (started_) Plant();
}

std::string MarkupClub::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_.http_port()); }

club::ClubAddresses MarkupClub::Addresses() const { return *club::AddressesOf(BaseUrl()); }

void MarkupClub::Plant() {
  server::SqliteStorage storage(server_.data_dir() / "club.db", false);
  server::Account account;
  account.nick = kPresident;
  account.city = kCity;
  account.country1 = "Norway";
  account.country2 = kCountry;
  account.sex = "M";
  account.date_registered = "01.01.2024";
  ASSERT_EQ(storage.CreateAccount(account), server::Storage::Created::Ok);
  server::Profile profile;
  for (std::size_t field = 0; field < profile.size(); ++field) profile[field] = ProfileText(int(field));
  ASSERT_TRUE(storage.SaveProfile(kPresident, profile));
  ASSERT_TRUE(storage.UpdateGameRecord(kPresident, [](const server::GameRecord& stored) {
    server::GameRecord record = stored;
    record.kon = 5;
    record.rating = 1000;
    return std::optional(record);
  }));
  for (const int gid : {810, 910, 1110}) storage.AddResult(MarkupResult(gid), 10);
  server::Result chat = MarkupResult(100);
  chat.score = 1;
  chat.r09 = kChatLine;
  chat.r10 = kChatLine;
  storage.AddChatMessage(chat, 10);
  server::StatsDelta like;
  like.stat3 = 1;
  like.like_nick = kNick;
  storage.AddStats(810, like);
  storage.RecordTourGame({1, Player(kNick), Player(kOpponent), 300, -300, "result"},
                         [](server::TourPlayer& first, server::TourPlayer& second, const server::TourGame&) {
                           first.score = 300;
                           first.rating = 1540;
                           first.kon = 1;
                           second.score = -300;
                           second.rating = 1460;
                           second.kon = 1;
                         });
  server::SeatHolder holder{kNick, kCountry, kCity, "M", "10.0.0.1"};
  ASSERT_EQ(storage.TakeSeat(2, 1, holder, NowMs()), server::Storage::SeatTaken::Ok);
}

}  // namespace brisknot::online::testing
