#include "server/storage/pg_game_records.h"

namespace brisknot::server::pg {

std::optional<GameRecord> SelectGameRecord(Connection& db, const std::string& nick_key, RowLock lock) {
  std::string select =
      "SELECT kon, best, rating, sessions, konl, score, r1, r2, charged::int, konl_before_charge, "
      "cycle_result_due::int FROM game_records WHERE nick_key = $1";
  if (lock == RowLock::kForUpdate) select += " FOR UPDATE";
  const auto row = db.Run(select.c_str(), {nick_key});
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

void WriteGameRecord(Connection& db, const std::string& nick_key, const GameRecord& record) {
  db.Run("UPDATE game_records SET kon=$1, best=$2, rating=$3, sessions=$4, konl=$5, score=$6, r1=$7, r2=$8, "
         "charged=$9::int::boolean, konl_before_charge=$10, cycle_result_due=$11::int::boolean "
         "WHERE nick_key = $12",
         {record.kon, record.best, record.rating, record.sessions, record.kon_in_cycle, record.score, record.r1,
          record.r2, static_cast<int>(record.charged), record.kon_in_cycle_before_charge,
          static_cast<int>(record.cycle_result_due), nick_key});
}

}  // namespace brisknot::server::pg
