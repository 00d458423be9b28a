#pragma once

#include <array>
#include <cstdint>
#include <string>

// The rows the club keeps. Texts are Windows-1251 bytes, validated before
// they are stored.
namespace brisknot::server {

struct Account {
  std::string nick;
  std::string password_salt;  // raw bytes
  std::string password_hash;  // raw bytes
  std::string city, country1, country2, sex, email, date_registered;
  std::string r01, r02, r03;
  long long balance = 0;  // R04, Qels
  long long r05 = 0, r06 = 0;
};

inline constexpr std::size_t kProfileTexts = 14;
// In the order the profile travels: Name1, Name2, About, Telephone, EMailO,
// WebSite, Skype, OK, VK, Telegram, FaceBook, Twitter, Instagramm, YouTube.
using Profile = std::array<std::string, kProfileTexts>;

struct GameRecord {
  long long kon = 0, best = 0, sessions = 0, kon_in_cycle = 0, score = 0, r1 = 0;
  double rating = 0.0;
  std::string r2 = "#";
  // The club's own bookkeeping, never sent: a registered match not yet
  // settled and the cycle position before it, and a completed cycle whose
  // result has not been written yet.
  bool charged = false;
  long long kon_in_cycle_before_charge = 0;
  bool cycle_result_due = false;
};

struct RatingEntry {
  std::string nick, city, country1, country2, sex;
  double rating = 0.0;
};

// One result of a game id's table, or one chat message (game id 100).
struct Result {
  long long id = 0;
  int gid = 0;
  long long score = 0;
  std::string nick, country, city, r07, r08, r09, r10;
};

struct RankedResult {
  Result result;
  long long place = 0;
};

inline constexpr int kStatExtras = 12;
struct Stats {
  long long stat1 = 0, stat2 = 0, stat3 = 0;
  std::string stat4;
  std::array<long long, kStatExtras> extra{};
  long long stat_y = 0;
  std::string stat_z;
};

// What a "gid" report adds to the counters.
struct StatsDelta {
  long long stat1 = 0, stat2 = 0, stat3 = 0;
  std::string like_nick;  // empty: keep the last like's nick
  std::array<long long, kStatExtras> extra{};
};

struct SeatHolder {
  std::string nick, country, city, sex, ip;
  long long score = 0, kon = 0, rating = 0;
  std::string taker_address;  // who took the seat: only it may connect to the relay or free it
};

struct TourPlayer {
  std::string nick, country, city, sex;
  long long score = 0, kon = 0, rating = 0;
};

enum class TourKind { Score, Rating, Games };

// A finished tournament game: who sat where and seat 1's and seat 2's points.
struct TourGame {
  int table = 0;
  TourPlayer player1, player2;  // identity only; the standings come from storage
  long long points1 = 0, points2 = 0;
  std::string ending;  // "result", "timeout", "forfeit"
};

}  // namespace brisknot::server
