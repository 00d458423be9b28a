// The pace of rated play, in a table of its own beside the game records.

#include "server/storage/sqlite_storage.h"

#include "server/storage/sqlite_game_records.h"

namespace brisknot::server {

using sqlite::Transaction;

namespace {

// Files made before the club kept the pace get the table on first use.
void CreatePaceTable(sqlite::Connection& db) {
  db.Execute(
      "CREATE TABLE IF NOT EXISTS rated_pace (nick TEXT PRIMARY KEY COLLATE NOCASE, "
      "charged_at INTEGER NOT NULL, score_before INTEGER NOT NULL, day INTEGER NOT NULL, "
      "cycles INTEGER NOT NULL, cycle_score INTEGER NOT NULL)");
}

RatedPace SelectPace(sqlite::Connection& db, std::string_view nick) {
  auto row = db.Prepare("SELECT charged_at, score_before, day, cycles, cycle_score FROM rated_pace WHERE nick = ?");
  if (!row.Bind(1, nick).Step()) return {};
  return {row.Int(0), row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
}

}  // namespace

bool SqliteStorage::UpdateRatedRecord(std::string_view nick, const RatedUpdate& update) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  CreatePaceTable(*db);
  const auto old = sqlite::SelectGameRecord(*db, nick);
  if (!old) return false;
  RatedPace pace = SelectPace(*db, nick);
  const auto fresh = update(*old, pace);
  if (!fresh) return false;
  sqlite::WriteGameRecord(*db, nick, *fresh);
  db->Prepare("INSERT INTO rated_pace (nick, charged_at, score_before, day, cycles, cycle_score) "
              "VALUES (?,?,?,?,?,?) ON CONFLICT (nick) DO UPDATE SET charged_at = excluded.charged_at, "
              "score_before = excluded.score_before, day = excluded.day, cycles = excluded.cycles, "
              "cycle_score = excluded.cycle_score")
      .Bind(1, nick).Bind(2, pace.charged_at_ms).Bind(3, pace.score_before_charge).Bind(4, pace.day)
      .Bind(5, pace.cycles_on_day).Bind(6, pace.cycle_score)
      .Run();
  transaction.Commit();
  return true;
}

RatedPace SqliteStorage::ReadRatedPace(std::string_view nick) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  CreatePaceTable(*db);
  const RatedPace pace = SelectPace(*db, nick);
  transaction.Commit();
  return pace;
}

}  // namespace brisknot::server
