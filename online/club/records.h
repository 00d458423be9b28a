#pragma once

#include <array>
#include <cstdint>
#include <string>

// The records the club's replies fill. Texts are Windows-1251 bytes, as the
// club sends and stores them; the pre-set values are what a record holds
// when a reply does not supply them.
namespace brisknot::club {

// A profile: fourteen short texts, in this order.
struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook, Twitter,
      Instagramm, YouTube;
};

struct TQelUser {
  std::string Nick, Pw, City = "#", Country1 = "#", Country2 = "#";
  char Sex = '#';
  std::string EMail = "#", DateR = "00.00.0000";
  std::string R01 = "#";  // unused by the game: "xxx" from account creation, kept as the club sends it
  std::string R02 = "#";  // unused, as R01
  std::string R03 = "#";  // unused, as R01
  std::int32_t R04 = 0;   // the balance of Qels
  std::int32_t R05 = 0;   // unused by the game: 0 from account creation and after logging out
  std::int32_t R06 = 0;   // unused, as R05
  std::string PwC;        // the password enciphered for the saved log-in
  TInfo14 Info;
};

// The part of a player's rated-game record that travels.
struct TQelGame {
  std::int32_t Kon = 0, Score = 0, Sessions = 0;
  double Rating = 0.0;
  char PlayNow = 'N';
  std::int32_t R1 = 0;   // unused by the game: read and written back unchanged
  std::string R2 = "#";  // a spare text; "@n@" leads it while the n-th rated match is charged, not settled
  std::int32_t Place = 0, Best = 0, KonL = 0;
};

struct TQelTop10 {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0.0;
};

struct TQelRecord {
  std::int32_t RID = 0, GID = 0, Score = 0;
  std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
  std::int32_t Place = 0;
};

// A seat's player.
struct TQelClient {
  std::string Nick;
  std::int32_t Score = 0, Kon = 0, Rating = 0;
  std::string Country, City;
  char Sex = 'M';
  std::string IP;
};

// A two-seat tournament table; Nick "X" marks an empty seat.
struct TQelTable {
  std::int32_t Number = 0;
  std::string IP;
  std::int32_t Port = 0;
  std::string Free;
  std::int32_t R1 = 0;
  std::string R2;
  std::array<TQelClient, 2> Seats;
};

struct TQelStat {
  std::int32_t GID = 0;
  std::int32_t Stat1 = 0;  // the program's starts
  std::int32_t Stat2 = 0;  // its unique starts: the installations
  std::int32_t Stat3 = 0;  // the likes
  std::string Stat4;       // the nick of the member who sent the last like
  std::array<std::int32_t, 12> StatX{};
  std::int32_t StatY = 0;
  std::string StatZ;
};

using TopTen = std::array<TQelRecord, 10>;

}  // namespace brisknot::club
