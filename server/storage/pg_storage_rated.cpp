// The pace of rated play, in a table of its own beside the game records.

#include "server/storage/pg_storage.h"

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

std::optional<GameRecord> SelectRecordForUpdate(Connection& db, const std::string& key) {
  const auto row = db.Run(
      "SELECT kon, best, rating, sessions, konl, score, r1, r2, charged::int, konl_before_charge, "
      "cycle_result_due::int FROM game_records WHERE nick_key = $1 FOR UPDATE",
      {key});
  if (row.Empty()) return std::nullopt;
  GameRecord r;
  r.kon = row.Int(0, 0);
  r.best = row.Int(0, 1);
  r.rating = row.Real(0, 2);
  r.sessions = row.Int(0, 3);
  r.kon_in_cycle = row.Int(0, 4);
  r.score = row.Int(0, 5);
  r.r1 = row.Int(0, 6);
  r.r2 = row.Text(0, 7);
  r.charged = row.Int(0, 8) != 0;
  r.kon_in_cycle_before_charge = row.Int(0, 9);
  r.cycle_result_due = row.Int(0, 10) != 0;
  return r;
}

}  // namespace

bool PgStorage::UpdateRatedRecord(std::string_view nick, const RatedUpdate& update) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    CreatePaceTable(db);
    const auto old = SelectRecordForUpdate(db, key);
    if (!old) return false;
    RatedPace pace = SelectPace(db, key);
    const auto fresh = update(*old, pace);
    if (!fresh) return false;
    db.Run("UPDATE game_records SET kon=$1, best=$2, rating=$3, sessions=$4, konl=$5, score=$6, r1=$7, r2=$8, "
           "charged=$9::int::boolean, konl_before_charge=$10, cycle_result_due=$11::int::boolean "
           "WHERE nick_key = $12",
           {fresh->kon, fresh->best, fresh->rating, fresh->sessions, fresh->kon_in_cycle, fresh->score, fresh->r1,
            fresh->r2, static_cast<int>(fresh->charged), fresh->kon_in_cycle_before_charge,
            static_cast<int>(fresh->cycle_result_due), key});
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
