#pragma once

#include <array>
#include <optional>
#include <string>

#include "online/club/club_link.h"
#include "online/club/records.h"

// The tournament service: its ten two-seat tables, seats and standings.
namespace brisknot::club {

inline constexpr int kTournamentGame = 90;

struct TablesRead {
  bool ok = false;
  std::array<TQelTable, 10> tables;  // table 10 first, as the club lists them
};
TablesRead ReadTables(ClubLink& link);

enum class SeatAction { kFreeAfterError = 0, kTake = 1, kFree = 2 };
enum class SeatTaken { kTaken = 0, kFailed = 1, kOccupied = 2 };
// `password` is the account password of `client.Nick`.
SeatTaken TakeSeat(ClubLink& link, int table, int seat, SeatAction action, const TQelClient& client,
                   const std::string& password);

struct SeatRead {
  bool ok = false;
  TQelClient client;
};
SeatRead ReadSeat(ClubLink& link, int table, int seat);

struct ServerState {
  bool ok = false;
  char state = 'X';
  std::string text;
};
ServerState ReadServerState(ClubLink& link);

struct TourRating {
  long long score = -1;  // -1: none
  std::int32_t kon = 0, rating = 0;
};
TourRating ReadTourRating(ClubLink& link, const std::string& nick);

// 's' score, 'r' rating, 'k' games played.
struct TourTopTenRead {
  bool ok = false;
  TopTen entries;
};
TourTopTenRead ReadTourTopTen(ClubLink& link, char kind);
std::optional<long long> ReadTourPlace(ClubLink& link, char kind, long long value);

}  // namespace brisknot::club
