// Results per game id, the chat room and the statistics counters.

#include "server/storage/pg_storage.h"

#include "server/storage/pg_values.h"

namespace brisknot::server {

using pg::Connection;

namespace {

#define RESULT_COLUMNS "id, gid, score, nick, country, city, r07, r08, r09, r10"

std::vector<RankedResult> ReadResultRows(const pg::Rows& rows) {
  std::vector<RankedResult> ranked;
  for (int i = 0; i < rows.Count(); ++i) {
    Result r{rows.Int(i, 0),  static_cast<int>(rows.Int(i, 1)), rows.Int(i, 2),  rows.Text(i, 3), rows.Text(i, 4),
             rows.Text(i, 5), rows.Text(i, 6),                  rows.Text(i, 7), rows.Text(i, 8), rows.Text(i, 9)};
    ranked.push_back({std::move(r), static_cast<long long>(ranked.size()) + 1});
  }
  return ranked;
}

// Higher scores first; among equal scores the earlier result.
long long PlaceOf(Connection& db, int gid, long long score, long long id) {
  return db.Run("SELECT count(*) FROM results WHERE gid = $1 AND (score > $2 OR (score = $2 AND id < $3))",
                {gid, score, id})
             .Int(0, 0) + 1;
}

long long InsertResult(Connection& db, const Result& r) {
  return db.Run("INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, r10) "
                "VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9) RETURNING id",
                {r.gid, r.score, r.nick, r.country, r.city, r.r07, r.r08, r.r09, r.r10})
      .Int(0, 0);
}

// Inserts the result, keeps the player's best `kept_per_player` and returns
// the new result's place.
long long StoreResult(Connection& db, const Result& result, int kept_per_player) {
  const long long id = InsertResult(db, result);
  const long long place = PlaceOf(db, result.gid, result.score, id);
  db.Run("DELETE FROM results WHERE id IN (SELECT id FROM results WHERE gid = $1 AND nick = $2 AND city = $3 "
         "ORDER BY score DESC, id OFFSET $4)",
         {result.gid, result.nick, result.city, kept_per_player});
  return place;
}

}  // namespace

long long PgStorage::AddResult(const Result& result, int kept_per_player) {
  return pool_.Transact([&](Connection& db) {
    db.Lock(pg::ResultsLock(result.gid));
    return StoreResult(db, result, kept_per_player);
  });
}

std::optional<long long> PgStorage::AddCycleResult(const Result& result, int kept_per_player,
                                                   const RewardForPlace& reward) {
  const std::string key = pg::NickKey(result.nick);
  return pool_.Transact([&](Connection& db) -> std::optional<long long> {
    if (db.Run("UPDATE game_records SET cycle_result_due = false WHERE nick_key = $1 AND cycle_result_due",
               {key})
            .Changed() != 1) {
      return std::nullopt;
    }
    db.Lock(pg::ResultsLock(result.gid));
    const long long place = StoreResult(db, result, kept_per_player);
    const long long amount = reward(place);
    if (amount > 0) {
      db.Run("UPDATE accounts SET balance = balance + $1, pending_reward = $1 WHERE nick_key = $2", {amount, key});
    }
    return place;
  });
}

long long PgStorage::AddChatMessage(const Result& message, int kept) {
  return pool_.Transact([&](Connection& db) {
    db.Lock(pg::ResultsLock(message.gid));
    Result numbered = message;
    numbered.score =
        db.Run("SELECT coalesce(max(score), 0) + 1 FROM results WHERE gid = $1", {message.gid}).Int(0, 0);
    InsertResult(db, numbered);
    db.Run("DELETE FROM results WHERE gid = $1 AND score <= $2", {message.gid, numbered.score - kept});
    return numbered.score;
  });
}

std::vector<RankedResult> PgStorage::TopResults(int gid, int limit) {
  auto db = pool_.Borrow();
  return ReadResultRows(
      db->Run("SELECT " RESULT_COLUMNS " FROM results WHERE gid = $1 ORDER BY score DESC, id LIMIT $2", {gid, limit}));
}

std::vector<RankedResult> PgStorage::PlayerResults(int gid, std::string_view nick, std::string_view city,
                                                   int limit) {
  auto db = pool_.Borrow();
  // One statement, so the places are counted in the same snapshot.
  const auto rows = db->Run(
      "SELECT " RESULT_COLUMNS ", (SELECT count(*) FROM results o WHERE o.gid = r.gid AND "
      "(o.score > r.score OR (o.score = r.score AND o.id < r.id))) + 1 "
      "FROM results r WHERE gid = $1 AND nick = $2 AND city = $3 ORDER BY score DESC, id LIMIT $4",
      {gid, nick, city, limit});
  auto ranked = ReadResultRows(rows);
  for (int i = 0; i < rows.Count(); ++i) ranked[i].place = rows.Int(i, 10);
  return ranked;
}

std::vector<RankedResult> PgStorage::NewestMessages(int gid, int limit) {
  auto db = pool_.Borrow();
  return ReadResultRows(
      db->Run("SELECT " RESULT_COLUMNS " FROM results WHERE gid = $1 ORDER BY score DESC LIMIT $2", {gid, limit}));
}

long long PgStorage::CountResults(int gid) {
  auto db = pool_.Borrow();
  return db->Run("SELECT count(*) FROM results WHERE gid = $1", {gid}).Int(0, 0);
}

void PgStorage::AddStats(int gid, const StatsDelta& d) {
  const auto& x = d.extra;
  pool_.Transact([&](Connection& db) {
    db.Run("INSERT INTO stats (gid) VALUES ($1) ON CONFLICT DO NOTHING", {gid});
    db.Run("UPDATE stats SET stat1 = stat1 + $1, stat2 = stat2 + $2, stat3 = stat3 + $3, "
           "stat4 = CASE WHEN $4 = '' THEN stat4 ELSE $4 END, "
           "x1 = x1 + $5, x2 = x2 + $6, x3 = x3 + $7, x4 = x4 + $8, x5 = x5 + $9, x6 = x6 + $10, "
           "x7 = x7 + $11, x8 = x8 + $12, x9 = x9 + $13, x10 = x10 + $14, x11 = x11 + $15, x12 = x12 + $16 "
           "WHERE gid = $17",
           {d.stat1, d.stat2, d.stat3, d.like_nick, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
            x[10], x[11], gid});
    return true;
  });
}

Stats PgStorage::ReadStats(int gid) {
  auto db = pool_.Borrow();
  const auto row = db->Run("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, "
                           "stat_y, stat_z FROM stats WHERE gid = $1",
                           {gid});
  Stats stats;
  if (row.Empty()) return stats;
  stats.stat1 = row.Int(0, 0);
  stats.stat2 = row.Int(0, 1);
  stats.stat3 = row.Int(0, 2);
  stats.stat4 = row.Text(0, 3);
  for (int i = 0; i < kStatExtras; ++i) stats.extra[i] = row.Int(0, 4 + i);
  stats.stat_y = row.Int(0, 16);
  stats.stat_z = row.Text(0, 17);
  return stats;
}

}  // namespace brisknot::server
