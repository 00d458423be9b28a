// The pace of rated play, in a table of its own beside the game records.

#include "server/storage/pg_storage.h"

#include "server/storage/pg_game_records.h"
#include "server/storage/pg_values.h"

namespace brisknot::server {

using pg::Connection;
using pg::NickKey;

namespace {

// Instances that start at once take turns creating the table.
constexpr long long kPaceTableLock = 0x52617465;

// Databases made before the club kept the pace get the table on first use.
void CreatePaceTable(Connection& db) {
  if (db.Run("SELECT to_regclass('rated_pace') IS NOT NULL").Text(0, 0) == "t") return;
  db.Lock(kPaceTableLock);
  db.Execute(
      "CREATE TABLE IF NOT EXISTS rated_pace (nick_key TEXT COLLATE \"C\" PRIMARY KEY, "
      "charged_at BIGINT NOT NULL, score_before BIGINT NOT NULL, day BIGINT NOT NULL, "
      "cycles BIGINT NOT NULL, cycle_score BIGINT NOT NULL)");
}

RatedPace SelectPace(Connection& db, const std::string& key) {
  const auto row =
      db.Run("SELECT charged_at, score_before, day, cycles, cycle_score FROM rated_pace WHERE nick_key = $1", {key});
  if (row.Empty()) return {};
  return {row.Int(0, 0), row.Int(0, 1), row.Int(0, 2), row.Int(0, 3), row.Int(0, 4)};
}

}  // namespace

bool PgStorage::UpdateRatedRecord(std::string_view nick, const RatedUpdate& update) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    CreatePaceTable(db);
    const auto old = pg::SelectGameRecord(db, key, pg::RowLock::kForUpdate);
    if (!old) return false;
    RatedPace pace = SelectPace(db, key);
    const auto fresh = update(*old, pace);
    if (!fresh) return false;
    pg::WriteGameRecord(db, key, *fresh);
    db.Run("INSERT INTO rated_pace (nick_key, charged_at, score_before, day, cycles, cycle_score) "
           "VALUES ($1,$2,$3,$4,$5,$6) ON CONFLICT (nick_key) DO UPDATE SET charged_at = excluded.charged_at, "
           "score_before = excluded.score_before, day = excluded.day, cycles = excluded.cycles, "
           "cycle_score = excluded.cycle_score",
           {key, pace.charged_at_ms, pace.score_before_charge, pace.day, pace.cycles_on_day, pace.cycle_score});
    return true;
  });
}

RatedPace PgStorage::ReadRatedPace(std::string_view nick) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    CreatePaceTable(db);
    return SelectPace(db, key);
  });
}

}  // namespace brisknot::server
