// Results per game id, the chat room and the statistics counters.

#include "server/storage/pg_storage.h"

#include <limits>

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

// The longest top or newest list kept in memory.
constexpr int kListedPlaces = 10;
// The id of a result that was not stored: it would stand after every equal score.
constexpr long long kNotStored = std::numeric_limits<long long>::max();

// Stores the result unless it is not among the player's best, keeps his best
// `kept_per_player`, in one statement; the new id, or kNotStored.
long long StoreResult(Connection& db, const Result& r, int kept_per_player) {
  const auto row = db.Run("SELECT brisknot_store_result($1,$2,$3,$4,$5,$6,$7,$8,$9,$10)",
                          {r.gid, r.score, r.nick, r.country, r.city, r.r07, r.r08, r.r09, r.r10, kept_per_player});
  return row.Null(0, 0) ? kNotStored : row.Int(0, 0);
}

// Higher scores first; among equal scores the earlier result.
long long CountPlace(Connection& db, int gid, long long score, long long id) {
  return db.Run("SELECT count(*) + 1 FROM results WHERE gid = $1 AND (score > $2 OR (score = $2 AND id < $3))",
                {gid, score, id})
      .Int(0, 0);
}

}  // namespace

long long PgStorage::AddResult(const Result& result, int kept_per_player) {
  const long long id = pool_.Autocommit([&](Connection& db) { return StoreResult(db, result, kept_per_player); });
  return PlaceOf(feed_.CatchUp(), result.gid, result.score, id);
}

// Counted in memory once every change committed before is heard (the place
// in the table as it stands now), else by the database.
long long PgStorage::PlaceOf(bool heard_all, int gid, long long score, long long id) {
  if (!heard_all) return CountPlace(*pool_.Borrow(), gid, score, id);
  return places_.Place(gid, score, id, [&] {
    const auto rows = pool_.Borrow()->Run("SELECT score, id FROM results WHERE gid = $1", {gid});
    ResultPlaces::Rows results;
    results.reserve(static_cast<std::size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) results.emplace_back(rows.Int(i, 0), rows.Int(i, 1));
    return results;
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
    // The reward goes with the place, so both are decided in this transaction.
    const long long place = CountPlace(db, result.gid, result.score, StoreResult(db, result, kept_per_player));
    const long long amount = reward(place);
    if (amount > 0) {
      db.Run("UPDATE accounts SET balance = balance + $1, pending_reward = $1 WHERE nick_key = $2", {amount, key});
    }
    return place;
  });
}

long long PgStorage::AddChatMessage(const Result& m, int kept) {
  return pool_.Autocommit([&](Connection& db) {
    return db.Run("SELECT brisknot_add_message($1,$2,$3,$4,$5,$6,$7,$8,$9)",
                  {m.gid, m.nick, m.country, m.city, m.r07, m.r08, m.r09, m.r10, kept})
        .Int(0, 0);
  });
}

std::vector<RankedResult> PgStorage::TopResults(int gid, int limit) {
  const auto load = [&] {
    auto db = pool_.Borrow();
    return ReadResultRows(
        db->Run("SELECT " RESULT_COLUMNS " FROM results WHERE gid = $1 ORDER BY score DESC, id LIMIT $2", {gid, limit}));
  };
  if (limit > kListedPlaces || !feed_.CatchUp()) return load();
  return top_lists_.Get(pg::ResultsTopic(gid), {gid, limit}, load);
}

std::vector<RankedResult> PgStorage::PlayerResults(int gid, std::string_view nick, std::string_view city,
                                                   int limit) {
  auto ranked = ReadResultRows(pool_.Borrow()->Run(
      "SELECT " RESULT_COLUMNS " FROM results WHERE gid = $1 AND nick = $2 AND city = $3 ORDER BY score DESC, id LIMIT $4",
      {gid, nick, city, limit}));
  const bool heard_all = feed_.CatchUp();
  for (RankedResult& entry : ranked) entry.place = PlaceOf(heard_all, gid, entry.result.score, entry.result.id);
  return ranked;
}

std::vector<RankedResult> PgStorage::NewestMessages(int gid, int limit) {
  const auto load = [&] {
    auto db = pool_.Borrow();
    return ReadResultRows(
        db->Run("SELECT " RESULT_COLUMNS " FROM results WHERE gid = $1 ORDER BY score DESC LIMIT $2", {gid, limit}));
  };
  if (limit > kListedPlaces || !feed_.CatchUp()) return load();
  return newest_lists_.Get(pg::ResultsTopic(gid), {gid, limit}, load);
}

long long PgStorage::CountResults(int gid) {
  auto db = pool_.Borrow();
  return db->Run("SELECT count(*) FROM results WHERE gid = $1", {gid}).Int(0, 0);
}

void PgStorage::AddStats(int gid, const StatsDelta& d) {
  const auto& x = d.extra;
  pool_.Autocommit([&](Connection& db) {
    return db.Run(
        "INSERT INTO stats (gid, stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12) "
        "VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12,$13,$14,$15,$16,$17) ON CONFLICT (gid) DO UPDATE SET "
        "stat1 = stats.stat1 + excluded.stat1, stat2 = stats.stat2 + excluded.stat2, "
        "stat3 = stats.stat3 + excluded.stat3, "
        "stat4 = CASE WHEN excluded.stat4 = '' THEN stats.stat4 ELSE excluded.stat4 END, "
        "x1 = stats.x1 + excluded.x1, x2 = stats.x2 + excluded.x2, x3 = stats.x3 + excluded.x3, "
        "x4 = stats.x4 + excluded.x4, x5 = stats.x5 + excluded.x5, x6 = stats.x6 + excluded.x6, "
        "x7 = stats.x7 + excluded.x7, x8 = stats.x8 + excluded.x8, x9 = stats.x9 + excluded.x9, "
        "x10 = stats.x10 + excluded.x10, x11 = stats.x11 + excluded.x11, x12 = stats.x12 + excluded.x12",
        {gid, d.stat1, d.stat2, d.stat3, d.like_nick, x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9],
         x[10], x[11]});
  });
}

Stats PgStorage::ReadStats(int gid) {
  const auto load = [&] {
    auto db = pool_.Borrow();
    const auto row = db->Run(
        "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, "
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
  };
  if (!feed_.CatchUp()) return load();
  return stats_.Get(pg::StatsTopic(gid), gid, load);
}

void PgStorage::WhenCurrent(Then then) { feed_.AfterCatchUp(std::move(then)); }

std::optional<std::vector<RankedResult>> PgStorage::KeptTopResults(int gid, int limit) {
  return top_lists_.Find(pg::ResultsTopic(gid), {gid, limit});
}

std::optional<std::vector<RankedResult>> PgStorage::KeptNewestMessages(int gid, int limit) {
  return newest_lists_.Find(pg::ResultsTopic(gid), {gid, limit});
}

std::optional<Stats> PgStorage::KeptStats(int gid) { return stats_.Find(pg::StatsTopic(gid), gid); }

}  // namespace brisknot::server
