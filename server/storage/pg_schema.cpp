#include "server/storage/pg_schema.h"

#include <array>

#include "server/storage/pg_db.h"

namespace brisknot::server::pg {
namespace {

// Each step brings the database from its index to the next version; steps
// are only ever added. Nicks are kept beside their key, the nick with Latin
// letters in lower case, by which they are found and ordered.
constexpr std::array kSteps = {
    R"sql(
CREATE TABLE accounts (
  nick_key TEXT COLLATE "C" PRIMARY KEY, nick TEXT NOT NULL,
  salt BYTEA NOT NULL, hash BYTEA NOT NULL,
  city TEXT, country1 TEXT, country2 TEXT, sex TEXT, email TEXT, dater TEXT,
  r01 TEXT, r02 TEXT, r03 TEXT,
  balance BIGINT NOT NULL DEFAULT 0 CHECK (balance >= 0),
  r05 BIGINT NOT NULL DEFAULT 0, r06 BIGINT NOT NULL DEFAULT 0,
  pending_reward BIGINT NOT NULL DEFAULT 0);
CREATE TABLE profiles (
  nick_key TEXT COLLATE "C" PRIMARY KEY REFERENCES accounts(nick_key),
  p0 TEXT, p1 TEXT, p2 TEXT, p3 TEXT, p4 TEXT, p5 TEXT, p6 TEXT,
  p7 TEXT, p8 TEXT, p9 TEXT, p10 TEXT, p11 TEXT, p12 TEXT, p13 TEXT);
CREATE TABLE game_records (
  nick_key TEXT COLLATE "C" PRIMARY KEY REFERENCES accounts(nick_key),
  kon BIGINT, best BIGINT, rating DOUBLE PRECISION, sessions BIGINT, konl BIGINT, score BIGINT,
  r1 BIGINT, r2 TEXT,
  charged BOOLEAN NOT NULL DEFAULT false, konl_before_charge BIGINT NOT NULL DEFAULT 0,
  cycle_result_due BOOLEAN NOT NULL DEFAULT false);
CREATE INDEX game_records_by_rating ON game_records(rating DESC) WHERE kon > 0;
CREATE TABLE results (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, gid INTEGER NOT NULL, score BIGINT NOT NULL,
  nick TEXT, country TEXT, city TEXT, r07 TEXT, r08 TEXT, r09 TEXT, r10 TEXT);
CREATE INDEX results_by_score ON results(gid, score DESC, id);
CREATE INDEX results_by_player_best ON results(gid, nick, city, score DESC, id);
CREATE TABLE stats (
  gid INTEGER PRIMARY KEY,
  stat1 BIGINT DEFAULT 0, stat2 BIGINT DEFAULT 0, stat3 BIGINT DEFAULT 0, stat4 TEXT DEFAULT '',
  x1 BIGINT DEFAULT 0, x2 BIGINT DEFAULT 0, x3 BIGINT DEFAULT 0, x4 BIGINT DEFAULT 0,
  x5 BIGINT DEFAULT 0, x6 BIGINT DEFAULT 0, x7 BIGINT DEFAULT 0, x8 BIGINT DEFAULT 0,
  x9 BIGINT DEFAULT 0, x10 BIGINT DEFAULT 0, x11 BIGINT DEFAULT 0, x12 BIGINT DEFAULT 0,
  stat_y BIGINT DEFAULT 0, stat_z TEXT DEFAULT '');
CREATE TABLE seats (
  table_no INTEGER NOT NULL, seat INTEGER NOT NULL,
  nick_key TEXT COLLATE "C" NOT NULL, nick TEXT NOT NULL, score BIGINT, kon BIGINT, rating BIGINT,
  country TEXT, city TEXT, sex TEXT, ip TEXT, taker TEXT,
  taken_ms BIGINT, connected BOOLEAN NOT NULL DEFAULT false,
  PRIMARY KEY (table_no, seat));
CREATE TABLE tour_players (
  nick_key TEXT COLLATE "C" PRIMARY KEY, nick TEXT NOT NULL,
  country TEXT, city TEXT, sex TEXT,
  score BIGINT NOT NULL DEFAULT 0, kon BIGINT NOT NULL DEFAULT 0, rating BIGINT NOT NULL DEFAULT 0);
CREATE TABLE tour_games (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, table_no INTEGER, nick1 TEXT, nick2 TEXT,
  points1 BIGINT, points2 BIGINT, ending TEXT, ended TIMESTAMPTZ DEFAULT now());
)sql",
    // The addresses each account logged in from, for the password throttle.
    R"sql(
CREATE TABLE known_addresses (
  nick_key TEXT COLLATE "C" NOT NULL, address TEXT NOT NULL, last_ms BIGINT NOT NULL,
  PRIMARY KEY (nick_key, address));
)sql",
};

// Any number of the club's instances may start at once; this key orders them.
constexpr long long kMigrationLock = 0x42726973;

}  // namespace

void MigrateSchema(Connection& db) {
  db.Run("BEGIN");
  try {
    db.Run("SELECT pg_advisory_xact_lock($1)", {kMigrationLock});
    db.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    auto rows = db.Run("SELECT version FROM schema_version");
    long long version = rows.Empty() ? 0 : rows.Int(0, 0);
    if (rows.Empty()) db.Run("INSERT INTO schema_version VALUES (0)");
    for (; version < static_cast<long long>(kSteps.size()); ++version) db.Execute(kSteps[version]);
    db.Run("UPDATE schema_version SET version = $1", {version});
    db.Run("COMMIT");
  } catch (...) {
    db.RollbackQuietly();
    throw;
  }
}

}  // namespace brisknot::server::pg
