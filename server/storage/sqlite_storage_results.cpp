// Results per game id, the chat room and the statistics counters.

#include "server/storage/sqlite_storage.h"

namespace brisknot::server {

using sqlite::Transaction;

namespace {

#define RESULT_COLUMNS "id, gid, score, nick, country, city, r07, r08, r09, r10"

Result ReadResultRow(const sqlite::Statement& row) {
  return {row.Int(0),  static_cast<int>(row.Int(1)), row.Int(2), row.Text(3), row.Text(4), row.Text(5),
          row.Text(6), row.Text(7),                  row.Text(8), row.Text(9)};
}

// Higher scores first; among equal scores the earlier result.
long long PlaceOf(sqlite::Connection& db, int gid, long long score, long long id) {
  auto row = db.Prepare("SELECT count(*) FROM results WHERE gid = ? AND (score > ? OR (score = ? AND id < ?))");
  row.Bind(1, static_cast<long long>(gid)).Bind(2, score).Bind(3, score).Bind(4, id).Step();
  return row.Int(0) + 1;
}

long long InsertResult(sqlite::Connection& db, const Result& r) {
  auto insert = db.Prepare(
      "INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, r10) VALUES (?,?,?,?,?,?,?,?,?) "
      "RETURNING id");
  insert.Bind(1, static_cast<long long>(r.gid)).Bind(2, r.score).Bind(3, r.nick).Bind(4, r.country)
      .Bind(5, r.city).Bind(6, r.r07).Bind(7, r.r08).Bind(8, r.r09).Bind(9, r.r10);
  insert.Step();
  const long long id = insert.Int(0);
  insert.Run();
  return id;
}

// Inserts the result, keeps the player's best `kept_per_player` and returns
// the new result's place.
long long StoreResult(sqlite::Connection& db, const Result& result, int kept_per_player) {
  const long long id = InsertResult(db, result);
  const long long place = PlaceOf(db, result.gid, result.score, id);
  db.Prepare("DELETE FROM results WHERE id IN (SELECT id FROM results WHERE gid = ? AND nick = ? AND city = ? "
             "ORDER BY score DESC, id LIMIT -1 OFFSET ?)")
      .Bind(1, static_cast<long long>(result.gid)).Bind(2, result.nick).Bind(3, result.city)
      .Bind(4, static_cast<long long>(kept_per_player))
      .Run();
  return place;
}

}  // namespace

long long SqliteStorage::AddResult(const Result& result, int kept_per_player) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  const long long place = StoreResult(*db, result, kept_per_player);
  transaction.Commit();
  return place;
}

std::optional<long long> SqliteStorage::AddCycleResult(const Result& result, int kept_per_player,
                                                       const RewardForPlace& reward) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("UPDATE game_records SET cycle_result_due = 0 WHERE nick = ? AND cycle_result_due = 1")
      .Bind(1, result.nick).Run();
  if (db->Changes() != 1) return std::nullopt;
  const long long place = StoreResult(*db, result, kept_per_player);
  const long long amount = reward(place);
  if (amount > 0) {
    db->Prepare("UPDATE accounts SET balance = balance + ?, pending_reward = ? WHERE nick = ?")
        .Bind(1, amount).Bind(2, amount).Bind(3, result.nick).Run();
  }
  transaction.Commit();
  return place;
}

long long SqliteStorage::AddChatMessage(const Result& message, int kept) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  auto newest = db->Prepare("SELECT coalesce(max(score), 0) FROM results WHERE gid = ?");
  newest.Bind(1, static_cast<long long>(message.gid)).Step();
  Result numbered = message;
  numbered.score = newest.Int(0) + 1;
  newest.Run();
  InsertResult(*db, numbered);
  db->Prepare("DELETE FROM results WHERE gid = ? AND score <= ?")
      .Bind(1, static_cast<long long>(message.gid)).Bind(2, numbered.score - kept)
      .Run();
  transaction.Commit();
  return numbered.score;
}

std::vector<RankedResult> SqliteStorage::TopResults(int gid, int limit) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT " RESULT_COLUMNS " FROM results WHERE gid = ? ORDER BY score DESC, id LIMIT ?");
  row.Bind(1, static_cast<long long>(gid)).Bind(2, static_cast<long long>(limit));
  std::vector<RankedResult> ranked;
  while (row.Step()) ranked.push_back({ReadResultRow(row), static_cast<long long>(ranked.size()) + 1});
  return ranked;
}

std::vector<RankedResult> SqliteStorage::PlayerResults(int gid, std::string_view nick, std::string_view city,
                                                       int limit) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Read);
  std::vector<RankedResult> ranked;
  {
    auto row = db->Prepare("SELECT " RESULT_COLUMNS " FROM results WHERE gid = ? AND nick = ? AND city = ? "
                           "ORDER BY score DESC, id LIMIT ?");
    row.Bind(1, static_cast<long long>(gid)).Bind(2, nick).Bind(3, city).Bind(4, static_cast<long long>(limit));
    while (row.Step()) ranked.push_back({ReadResultRow(row), 0});
  }
  for (RankedResult& entry : ranked) entry.place = PlaceOf(*db, gid, entry.result.score, entry.result.id);
  return ranked;
}

std::vector<RankedResult> SqliteStorage::NewestMessages(int gid, int limit) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT " RESULT_COLUMNS " FROM results WHERE gid = ? ORDER BY score DESC LIMIT ?");
  row.Bind(1, static_cast<long long>(gid)).Bind(2, static_cast<long long>(limit));
  std::vector<RankedResult> ranked;
  while (row.Step()) ranked.push_back({ReadResultRow(row), static_cast<long long>(ranked.size()) + 1});
  return ranked;
}

long long SqliteStorage::CountResults(int gid) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT count(*) FROM results WHERE gid = ?");
  row.Bind(1, static_cast<long long>(gid)).Step();
  return row.Int(0);
}

void SqliteStorage::AddStats(int gid, const StatsDelta& d) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("INSERT OR IGNORE INTO stats (gid) VALUES (?)").Bind(1, static_cast<long long>(gid)).Run();
  auto update = db->Prepare(
      "UPDATE stats SET stat1 = stat1 + ?, stat2 = stat2 + ?, stat3 = stat3 + ?, "
      "stat4 = CASE WHEN ? = '' THEN stat4 ELSE ? END, "
      "x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, x5 = x5 + ?, x6 = x6 + ?, "
      "x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?, x11 = x11 + ?, x12 = x12 + ? WHERE gid = ?");
  update.Bind(1, d.stat1).Bind(2, d.stat2).Bind(3, d.stat3).Bind(4, d.like_nick).Bind(5, d.like_nick);
  for (int i = 0; i < kStatExtras; ++i) update.Bind(6 + i, d.extra[i]);
  update.Bind(6 + kStatExtras, static_cast<long long>(gid)).Run();
  transaction.Commit();
}

Stats SqliteStorage::ReadStats(int gid) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, "
                         "stat_y, stat_z FROM stats WHERE gid = ?");
  Stats stats;
  if (!row.Bind(1, static_cast<long long>(gid)).Step()) return stats;
  stats.stat1 = row.Int(0);
  stats.stat2 = row.Int(1);
  stats.stat3 = row.Int(2);
  stats.stat4 = row.Text(3);
  for (int i = 0; i < kStatExtras; ++i) stats.extra[i] = row.Int(4 + i);
  stats.stat_y = row.Int(16);
  stats.stat_z = row.Text(17);
  return stats;
}

}  // namespace brisknot::server
