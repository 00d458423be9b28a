#include "server/storage/sqlite_schema.h"

#include "server/storage/sqlite_db.h"

namespace brisknot::server::sqlite {
namespace {

bool HasColumn(Connection& connection, const char* table, std::string_view column) {
  auto row = connection.Prepare("SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  return row.Bind(1, std::string_view(table)).Bind(2, column).Step();
}

// Files written before the club kept its own cycle bookkeeping get the
// columns with their defaults.
void AddGameRecordBookkeeping(Connection& connection) {
  if (HasColumn(connection, "game_records", "charged")) return;
  connection.Execute(
      "ALTER TABLE game_records ADD COLUMN charged INTEGER NOT NULL DEFAULT 0;"
      "ALTER TABLE game_records ADD COLUMN konl_before_charge INTEGER NOT NULL DEFAULT 0;"
      "ALTER TABLE game_records ADD COLUMN cycle_result_due INTEGER NOT NULL DEFAULT 0;");
}

}  // namespace

void CreateSchema(Connection& connection) {
  connection.Execute(R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  nick TEXT PRIMARY KEY COLLATE NOCASE,
  salt TEXT NOT NULL, hash TEXT NOT NULL,
  city TEXT, country1 TEXT, country2 TEXT, sex TEXT, email TEXT, dater TEXT,
  r01 TEXT, r02 TEXT, r03 TEXT,
  balance INTEGER NOT NULL DEFAULT 0 CHECK (balance >= 0),
  r05 INTEGER NOT NULL DEFAULT 0, r06 INTEGER NOT NULL DEFAULT 0,
  pending_reward INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS profiles (
  nick TEXT PRIMARY KEY COLLATE NOCASE REFERENCES accounts(nick),
  p0 TEXT, p1 TEXT, p2 TEXT, p3 TEXT, p4 TEXT, p5 TEXT, p6 TEXT,
  p7 TEXT, p8 TEXT, p9 TEXT, p10 TEXT, p11 TEXT, p12 TEXT, p13 TEXT);
CREATE TABLE IF NOT EXISTS game_records (
  nick TEXT PRIMARY KEY COLLATE NOCASE REFERENCES accounts(nick),
  kon INTEGER, best INTEGER, rating REAL, sessions INTEGER, konl INTEGER, score INTEGER,
  r1 INTEGER, r2 TEXT,
  charged INTEGER NOT NULL DEFAULT 0, konl_before_charge INTEGER NOT NULL DEFAULT 0,
  cycle_result_due INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS game_records_by_rating ON game_records(rating DESC) WHERE kon > 0;
CREATE TABLE IF NOT EXISTS results (
  id INTEGER PRIMARY KEY, gid INTEGER NOT NULL, score INTEGER NOT NULL,
  nick TEXT, country TEXT, city TEXT, r07 TEXT, r08 TEXT, r09 TEXT, r10 TEXT);
CREATE INDEX IF NOT EXISTS results_by_score ON results(gid, score DESC, id);
DROP INDEX IF EXISTS results_by_player;
CREATE INDEX IF NOT EXISTS results_by_player_best ON results(gid, nick, city, score DESC, id);
CREATE TABLE IF NOT EXISTS stats (
  gid INTEGER PRIMARY KEY,
  stat1 INTEGER DEFAULT 0, stat2 INTEGER DEFAULT 0, stat3 INTEGER DEFAULT 0, stat4 TEXT DEFAULT '',
  x1 INTEGER DEFAULT 0, x2 INTEGER DEFAULT 0, x3 INTEGER DEFAULT 0, x4 INTEGER DEFAULT 0,
  x5 INTEGER DEFAULT 0, x6 INTEGER DEFAULT 0, x7 INTEGER DEFAULT 0, x8 INTEGER DEFAULT 0,
  x9 INTEGER DEFAULT 0, x10 INTEGER DEFAULT 0, x11 INTEGER DEFAULT 0, x12 INTEGER DEFAULT 0,
  stat_y INTEGER DEFAULT 0, stat_z TEXT DEFAULT '');
CREATE TABLE IF NOT EXISTS seats (
  table_no INTEGER NOT NULL, seat INTEGER NOT NULL,
  nick TEXT COLLATE NOCASE, score INTEGER, kon INTEGER, rating INTEGER,
  country TEXT, city TEXT, sex TEXT, ip TEXT, taker TEXT,
  taken_ms INTEGER, connected INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (table_no, seat));
CREATE TABLE IF NOT EXISTS tour_players (
  nick TEXT PRIMARY KEY COLLATE NOCASE,
  country TEXT, city TEXT, sex TEXT,
  score INTEGER NOT NULL DEFAULT 0, kon INTEGER NOT NULL DEFAULT 0, rating INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tour_games (
  id INTEGER PRIMARY KEY, table_no INTEGER, nick1 TEXT, nick2 TEXT,
  points1 INTEGER, points2 INTEGER, ending TEXT, ended TEXT DEFAULT CURRENT_TIMESTAMP);
CREATE TABLE IF NOT EXISTS known_addresses (
  nick TEXT NOT NULL COLLATE NOCASE, address TEXT NOT NULL, last_ms INTEGER NOT NULL,
  PRIMARY KEY (nick, address));
)sql");
  AddGameRecordBookkeeping(connection);
}

}  // namespace brisknot::server::sqlite
