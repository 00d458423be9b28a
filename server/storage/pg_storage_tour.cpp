// Tournament seats, players and games.

#include "server/storage/pg_storage.h"

#include "server/storage/pg_values.h"
#include "server/storage/tour_standing.h"

namespace brisknot::server {

using pg::Connection;
using pg::NickKey;

Storage::SeatTaken PgStorage::TakeSeat(int table, int seat, const SeatHolder& h, long long now_ms) {
  const std::string key = NickKey(h.nick);
  return pool_.Transact([&](Connection& db) {
    db.Lock(pg::kSeatsLock);
    if (!db.Run("SELECT 1 FROM seats WHERE table_no = $1 AND seat = $2", {table, seat}).Empty()) {
      return SeatTaken::Occupied;
    }
    if (!db.Run("SELECT 1 FROM seats WHERE nick_key = $1", {key}).Empty()) return SeatTaken::Refused;
    const bool first_seat_empty = db.Run("SELECT 1 FROM seats WHERE table_no = $1 AND seat = 1", {table}).Empty();
    if (seat == 2 && first_seat_empty) return SeatTaken::Refused;
    db.Run("INSERT INTO seats (table_no, seat, nick_key, nick, score, kon, rating, country, city, sex, ip, taker, "
           "taken_ms) VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12,$13)",
           {table, seat, key, h.nick, h.score, h.kon, h.rating, h.country, h.city, h.sex, h.ip, h.taker_address,
            now_ms});
    return SeatTaken::Ok;
  });
}

void PgStorage::FreeSeat(int table, int seat) {
  auto db = pool_.Borrow();
  db->Run("DELETE FROM seats WHERE table_no = $1 AND seat = $2", {table, seat});
}

void PgStorage::FreeAllSeats() {
  auto db = pool_.Borrow();
  db->Run("DELETE FROM seats");
}

// From the copy of every seat: the lobby and the relay read seats all the time.
std::optional<SeatHolder> PgStorage::ReadSeat(int table, int seat) {
  const TakenSeats seats = ReadSeats();
  const auto found = seats.find({table, seat});
  if (found == seats.end()) return std::nullopt;
  return found->second;
}

Storage::TakenSeats PgStorage::ReadSeats() {
  const auto load = [&] {
    auto db = pool_.Borrow();
    const auto rows =
        db->Run("SELECT table_no, seat, nick, score, kon, rating, country, city, sex, ip, taker FROM seats");
    TakenSeats seats;
    for (int i = 0; i < rows.Count(); ++i) {
      SeatHolder h;
      h.nick = rows.Text(i, 2);
      h.score = rows.Int(i, 3);
      h.kon = rows.Int(i, 4);
      h.rating = rows.Int(i, 5);
      h.country = rows.Text(i, 6);
      h.city = rows.Text(i, 7);
      h.sex = rows.Text(i, 8);
      h.ip = rows.Text(i, 9);
      h.taker_address = rows.Text(i, 10);
      seats.emplace(std::pair{static_cast<int>(rows.Int(i, 0)), static_cast<int>(rows.Int(i, 1))}, std::move(h));
    }
    return seats;
  };
  if (!feed_.CatchUp()) return load();
  return seats_.Get(pg::kSeatsTopic, 0, load);
}

void PgStorage::MarkSeatConnected(int table, int seat) {
  auto db = pool_.Borrow();
  db->Run("UPDATE seats SET connected = true WHERE table_no = $1 AND seat = $2", {table, seat});
}

std::vector<std::pair<int, int>> PgStorage::FreeUnconnectedSeats(long long taken_before_ms) {
  auto db = pool_.Borrow();
  const auto rows =
      db->Run("DELETE FROM seats WHERE NOT connected AND taken_ms < $1 RETURNING table_no, seat", {taken_before_ms});
  std::vector<std::pair<int, int>> freed;
  for (int i = 0; i < rows.Count(); ++i) {
    freed.emplace_back(static_cast<int>(rows.Int(i, 0)), static_cast<int>(rows.Int(i, 1)));
  }
  return freed;
}

namespace {

#define TOUR_COLUMNS "nick, country, city, sex, score, kon, rating"

std::vector<TourPlayer> ReadTourPlayers(const pg::Rows& rows) {
  std::vector<TourPlayer> players;
  for (int i = 0; i < rows.Count(); ++i) {
    players.push_back({rows.Text(i, 0), rows.Text(i, 1), rows.Text(i, 2), rows.Text(i, 3), rows.Int(i, 4),
                       rows.Int(i, 5), rows.Int(i, 6)});
  }
  return players;
}

std::optional<TourPlayer> SelectTourPlayer(Connection& db, std::string_view nick) {
  auto players =
      ReadTourPlayers(db.Run("SELECT " TOUR_COLUMNS " FROM tour_players WHERE nick_key = $1", {NickKey(nick)}));
  if (players.empty()) return std::nullopt;
  return players.front();
}

void StoreTourPlayer(Connection& db, const TourPlayer& p) {
  db.Run("INSERT INTO tour_players (nick_key, nick, country, city, sex, score, kon, rating) "
         "VALUES ($1,$2,$3,$4,$5,$6,$7,$8) ON CONFLICT (nick_key) DO UPDATE SET nick=excluded.nick, "
         "country=excluded.country, city=excluded.city, sex=excluded.sex, score=excluded.score, kon=excluded.kon, "
         "rating=excluded.rating",
         {NickKey(p.nick), p.nick, p.country, p.city, p.sex, p.score, p.kon, p.rating});
}

TourPlayer StandingOf(Connection& db, const TourPlayer& identity) {
  return StandingWithIdentity(SelectTourPlayer(db, identity.nick), identity);
}

}  // namespace

std::optional<TourPlayer> PgStorage::ReadTourPlayer(std::string_view nick) {
  auto db = pool_.Borrow();
  return SelectTourPlayer(*db, nick);
}

void PgStorage::RecordTourGame(const TourGame& game, const TourSettle& settle) {
  pool_.Transact([&](Connection& db) {
    db.Lock(pg::kTourStandingsLock);
    TourPlayer first = StandingOf(db, game.player1);
    TourPlayer second = StandingOf(db, game.player2);
    settle(first, second, game);
    StoreTourPlayer(db, first);
    StoreTourPlayer(db, second);
    db.Run("INSERT INTO tour_games (table_no, nick1, nick2, points1, points2, ending) VALUES ($1,$2,$3,$4,$5,$6)",
           {game.table, first.nick, second.nick, game.points1, game.points2, game.ending});
    return true;
  });
}

std::vector<TourPlayer> PgStorage::TourTop(TourKind kind, int limit) {
  auto db = pool_.Borrow();
  // One statement per order, so each is prepared once.
  static constexpr const char* kByScore =
      "SELECT " TOUR_COLUMNS " FROM tour_players ORDER BY score DESC, nick_key LIMIT $1";
  static constexpr const char* kByRating =
      "SELECT " TOUR_COLUMNS " FROM tour_players ORDER BY rating DESC, nick_key LIMIT $1";
  static constexpr const char* kByGames = "SELECT " TOUR_COLUMNS " FROM tour_players ORDER BY kon DESC, nick_key LIMIT $1";
  return ReadTourPlayers(
      db->Run(kind == TourKind::Rating ? kByRating : kind == TourKind::Games ? kByGames : kByScore, {limit}));
}

long long PgStorage::CountTourAbove(TourKind kind, long long value) {
  auto db = pool_.Borrow();
  static constexpr const char* kByScore = "SELECT count(*) FROM tour_players WHERE score > $1";
  static constexpr const char* kByRating = "SELECT count(*) FROM tour_players WHERE rating > $1";
  static constexpr const char* kByGames = "SELECT count(*) FROM tour_players WHERE kon > $1";
  return db->Run(kind == TourKind::Rating ? kByRating : kind == TourKind::Games ? kByGames : kByScore, {value})
      .Int(0, 0);
}

}  // namespace brisknot::server
