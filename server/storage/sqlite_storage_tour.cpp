// Tournament seats, players and games.

#include "server/storage/sqlite_storage.h"
#include "server/storage/tour_standing.h"

namespace brisknot::server {

using sqlite::Transaction;

Storage::SeatTaken SqliteStorage::TakeSeat(int table, int seat, const SeatHolder& h, long long now_ms) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  if (db->Prepare("SELECT 1 FROM seats WHERE table_no = ? AND seat = ?")
          .Bind(1, static_cast<long long>(table)).Bind(2, static_cast<long long>(seat)).Step()) {
    return SeatTaken::Occupied;
  }
  if (db->Prepare("SELECT 1 FROM seats WHERE nick = ?").Bind(1, h.nick).Step()) return SeatTaken::Refused;
  const bool first_seat_empty = !db->Prepare("SELECT 1 FROM seats WHERE table_no = ? AND seat = 1")
                                     .Bind(1, static_cast<long long>(table)).Step();
  if (seat == 2 && first_seat_empty) return SeatTaken::Refused;
  db->Prepare("INSERT INTO seats (table_no, seat, nick, score, kon, rating, country, city, sex, ip, taker, taken_ms) "
              "VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
      .Bind(1, static_cast<long long>(table)).Bind(2, static_cast<long long>(seat)).Bind(3, h.nick)
      .Bind(4, h.score).Bind(5, h.kon).Bind(6, h.rating).Bind(7, h.country).Bind(8, h.city).Bind(9, h.sex)
      .Bind(10, h.ip).Bind(11, h.taker_address).Bind(12, now_ms)
      .Run();
  transaction.Commit();
  return SeatTaken::Ok;
}

void SqliteStorage::FreeSeat(int table, int seat) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("DELETE FROM seats WHERE table_no = ? AND seat = ?")
      .Bind(1, static_cast<long long>(table)).Bind(2, static_cast<long long>(seat)).Run();
  transaction.Commit();
}

void SqliteStorage::FreeAllSeats() {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Execute("DELETE FROM seats");
  transaction.Commit();
}

namespace {

#define SEAT_COLUMNS "nick, score, kon, rating, country, city, sex, ip, taker"

// The seat's holder from the row's columns from `first` on (SEAT_COLUMNS).
SeatHolder ReadHolder(const sqlite::Statement& row, int first) {
  SeatHolder h;
  h.nick = row.Text(first);
  h.score = row.Int(first + 1);
  h.kon = row.Int(first + 2);
  h.rating = row.Int(first + 3);
  h.country = row.Text(first + 4);
  h.city = row.Text(first + 5);
  h.sex = row.Text(first + 6);
  h.ip = row.Text(first + 7);
  h.taker_address = row.Text(first + 8);
  return h;
}

}  // namespace

std::optional<SeatHolder> SqliteStorage::ReadSeat(int table, int seat) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT " SEAT_COLUMNS " FROM seats WHERE table_no = ? AND seat = ?");
  if (!row.Bind(1, static_cast<long long>(table)).Bind(2, static_cast<long long>(seat)).Step()) return std::nullopt;
  return ReadHolder(row, 0);
}

Storage::TakenSeats SqliteStorage::ReadSeats() {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT table_no, seat, " SEAT_COLUMNS " FROM seats");
  TakenSeats seats;
  while (row.Step()) {
    seats.emplace(std::pair{static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1))}, ReadHolder(row, 2));
  }
  return seats;
}

void SqliteStorage::MarkSeatConnected(int table, int seat) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("UPDATE seats SET connected = 1 WHERE table_no = ? AND seat = ?")
      .Bind(1, static_cast<long long>(table)).Bind(2, static_cast<long long>(seat)).Run();
  transaction.Commit();
}

std::vector<std::pair<int, int>> SqliteStorage::FreeUnconnectedSeats(long long taken_before_ms) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  std::vector<std::pair<int, int>> freed;
  {
    auto row = db->Prepare("DELETE FROM seats WHERE connected = 0 AND taken_ms < ? RETURNING table_no, seat");
    row.Bind(1, taken_before_ms);
    while (row.Step()) freed.emplace_back(static_cast<int>(row.Int(0)), static_cast<int>(row.Int(1)));
  }
  transaction.Commit();
  return freed;
}

namespace {

std::optional<TourPlayer> SelectTourPlayer(sqlite::Connection& db, std::string_view nick) {
  auto row = db.Prepare("SELECT nick, country, city, sex, score, kon, rating FROM tour_players WHERE nick = ?");
  if (!row.Bind(1, nick).Step()) return std::nullopt;
  return TourPlayer{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5), row.Int(6)};
}

void StoreTourPlayer(sqlite::Connection& db, const TourPlayer& p) {
  db.Prepare("INSERT OR REPLACE INTO tour_players (nick, country, city, sex, score, kon, rating) "
             "VALUES (?,?,?,?,?,?,?)")
      .Bind(1, p.nick).Bind(2, p.country).Bind(3, p.city).Bind(4, p.sex).Bind(5, p.score).Bind(6, p.kon)
      .Bind(7, p.rating)
      .Run();
}

TourPlayer StandingOf(sqlite::Connection& db, const TourPlayer& identity) {
  return StandingWithIdentity(SelectTourPlayer(db, identity.nick), identity);
}
}  // namespace

std::optional<TourPlayer> SqliteStorage::ReadTourPlayer(std::string_view nick) {
  auto db = pool_.Borrow();
  return SelectTourPlayer(*db, nick);
}

void SqliteStorage::RecordTourGame(const TourGame& game, const TourSettle& settle) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  TourPlayer first = StandingOf(*db, game.player1);
  TourPlayer second = StandingOf(*db, game.player2);
  settle(first, second, game);
  StoreTourPlayer(*db, first);
  StoreTourPlayer(*db, second);
  db->Prepare("INSERT INTO tour_games (table_no, nick1, nick2, points1, points2, ending) VALUES (?,?,?,?,?,?)")
      .Bind(1, static_cast<long long>(game.table)).Bind(2, first.nick).Bind(3, second.nick).Bind(4, game.points1)
      .Bind(5, game.points2).Bind(6, game.ending)
      .Run();
  transaction.Commit();
}

std::vector<TourPlayer> SqliteStorage::TourTop(TourKind kind, int limit) {
  auto db = pool_.Borrow();
  // One statement per order, so each keeps its own cache entry.
  static constexpr const char* kByScore =
      "SELECT nick, country, city, sex, score, kon, rating FROM tour_players ORDER BY score DESC, nick LIMIT ?";
  static constexpr const char* kByRating =
      "SELECT nick, country, city, sex, score, kon, rating FROM tour_players ORDER BY rating DESC, nick LIMIT ?";
  static constexpr const char* kByGames =
      "SELECT nick, country, city, sex, score, kon, rating FROM tour_players ORDER BY kon DESC, nick LIMIT ?";
  const char* sql = kind == TourKind::Rating ? kByRating : kind == TourKind::Games ? kByGames : kByScore;
  auto row = db->Prepare(sql);
  row.Bind(1, static_cast<long long>(limit));
  std::vector<TourPlayer> players;
  while (row.Step()) {
    players.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Int(4), row.Int(5), row.Int(6)});
  }
  return players;
}

long long SqliteStorage::CountTourAbove(TourKind kind, long long value) {
  auto db = pool_.Borrow();
  static constexpr const char* kByScore = "SELECT count(*) FROM tour_players WHERE score > ?";
  static constexpr const char* kByRating = "SELECT count(*) FROM tour_players WHERE rating > ?";
  static constexpr const char* kByGames = "SELECT count(*) FROM tour_players WHERE kon > ?";
  auto row = db->Prepare(kind == TourKind::Rating ? kByRating : kind == TourKind::Games ? kByGames : kByScore);
  row.Bind(1, value).Step();
  return row.Int(0);
}

}  // namespace brisknot::server
