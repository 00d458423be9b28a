#include "server/storage/sqlite_game_records.h"

namespace brisknot::server::sqlite {

std::optional<GameRecord> SelectGameRecord(Connection& db, std::string_view nick) {
  auto row = db.Prepare("SELECT kon, best, rating, sessions, konl, score, r1, r2, charged, konl_before_charge, "
                        "cycle_result_due FROM game_records WHERE nick = ?");
  if (!row.Bind(1, nick).Step()) return std::nullopt;
  GameRecord r;
  r.kon = row.Int(0);
  r.best = row.Int(1);
  r.rating = row.Real(2);
  r.sessions = row.Int(3);
  r.kon_in_cycle = row.Int(4);
  r.score = row.Int(5);
  r.r1 = row.Int(6);
  r.r2 = row.Text(7);
  r.charged = row.Int(8) != 0;
  r.kon_in_cycle_before_charge = row.Int(9);
  r.cycle_result_due = row.Int(10) != 0;
  return r;
}

void WriteGameRecord(Connection& db, std::string_view nick, const GameRecord& record) {
  db.Prepare("UPDATE game_records SET kon=?, best=?, rating=?, sessions=?, konl=?, score=?, r1=?, r2=?, "
             "charged=?, konl_before_charge=?, cycle_result_due=? WHERE nick = ?")
      .Bind(1, record.kon).Bind(2, record.best).Bind(3, record.rating).Bind(4, record.sessions)
      .Bind(5, record.kon_in_cycle).Bind(6, record.score).Bind(7, record.r1).Bind(8, record.r2)
      .Bind(9, static_cast<long long>(record.charged)).Bind(10, record.kon_in_cycle_before_charge)
      .Bind(11, static_cast<long long>(record.cycle_result_due)).Bind(12, nick)
      .Run();
}

}  // namespace brisknot::server::sqlite
