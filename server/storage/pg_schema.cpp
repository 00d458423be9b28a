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
    // Every change of what instances keep copies of is announced on the
    // channel brisknot_changes when it commits: "results <gid> +score:id"
    // or "-score:id" for each result added or deleted, "stats <gid>",
    // "account <nick_key>", "seats", and "" (everything) for a table
    // emptied at once. Triggers announce them, whoever writes.
    R"sql(
CREATE FUNCTION brisknot_announce() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_LEVEL = 'STATEMENT' THEN
    PERFORM pg_notify('brisknot_changes', '');
  ELSIF TG_TABLE_NAME = 'results' THEN
    IF TG_OP <> 'INSERT' THEN
      PERFORM pg_notify('brisknot_changes', 'results ' || OLD.gid || ' -' || OLD.score || ':' || OLD.id);
    END IF;
    IF TG_OP <> 'DELETE' THEN
      PERFORM pg_notify('brisknot_changes', 'results ' || NEW.gid || ' +' || NEW.score || ':' || NEW.id);
    END IF;
  ELSIF TG_TABLE_NAME = 'stats' THEN
    PERFORM pg_notify('brisknot_changes', 'stats ' || coalesce(NEW.gid, OLD.gid));
  ELSIF TG_TABLE_NAME = 'accounts' THEN
    PERFORM pg_notify('brisknot_changes', 'account ' || coalesce(NEW.nick_key, OLD.nick_key));
  ELSE
    PERFORM pg_notify('brisknot_changes', TG_TABLE_NAME);
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER results_announced AFTER INSERT OR UPDATE OR DELETE ON results
  FOR EACH ROW EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER stats_announced AFTER INSERT OR UPDATE OR DELETE ON stats
  FOR EACH ROW EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER accounts_announced AFTER INSERT OR UPDATE OR DELETE ON accounts
  FOR EACH ROW EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER seats_announced AFTER INSERT OR UPDATE OR DELETE ON seats
  FOR EACH ROW EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER results_emptied AFTER TRUNCATE ON results FOR EACH STATEMENT EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER stats_emptied AFTER TRUNCATE ON stats FOR EACH STATEMENT EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER accounts_emptied AFTER TRUNCATE ON accounts FOR EACH STATEMENT EXECUTE FUNCTION brisknot_announce();
CREATE TRIGGER seats_emptied AFTER TRUNCATE ON seats FOR EACH STATEMENT EXECUTE FUNCTION brisknot_announce();
-- Stores a result unless it is not among the player's best `p_kept` (it
-- would be deleted at once) and deletes the player's surplus, in one round
-- trip; the new id, or NULL when not stored. A result takes turns only with
-- its own player's results.
CREATE FUNCTION brisknot_store_result(p_gid INTEGER, p_score BIGINT, p_nick TEXT, p_country TEXT, p_city TEXT,
    p_r07 TEXT, p_r08 TEXT, p_r09 TEXT, p_r10 TEXT, p_kept INTEGER) RETURNS BIGINT
LANGUAGE plpgsql AS $$
DECLARE
  new_id BIGINT;
BEGIN
  -- A player's last kept score only ever rises, so this needs no lock.
  IF p_score <= (SELECT score FROM results WHERE gid = p_gid AND nick = p_nick AND city = p_city
                 ORDER BY score DESC, id OFFSET p_kept - 1 LIMIT 1) THEN
    RETURN NULL;
  END IF;
  PERFORM pg_advisory_xact_lock(p_gid, hashtext(p_nick || '/' || p_city));
  INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, r10)
    VALUES (p_gid, p_score, p_nick, p_country, p_city, p_r07, p_r08, p_r09, p_r10) RETURNING id INTO new_id;
  DELETE FROM results WHERE id IN (SELECT id FROM results WHERE gid = p_gid AND nick = p_nick AND city = p_city
    ORDER BY score DESC, id OFFSET p_kept);
  RETURN new_id;
END $$;
-- Chat messages are numbered one after another: the posts of one room take turns.
CREATE FUNCTION brisknot_add_message(p_gid INTEGER, p_nick TEXT, p_country TEXT, p_city TEXT,
    p_r07 TEXT, p_r08 TEXT, p_r09 TEXT, p_r10 TEXT, p_kept INTEGER) RETURNS BIGINT
LANGUAGE plpgsql AS $$
DECLARE
  next_number BIGINT;
BEGIN
  PERFORM pg_advisory_xact_lock(100000 + p_gid);
  SELECT coalesce(max(score), 0) + 1 INTO next_number FROM results WHERE gid = p_gid;
  INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, r10)
    VALUES (p_gid, next_number, p_nick, p_country, p_city, p_r07, p_r08, p_r09, p_r10);
  DELETE FROM results WHERE gid = p_gid AND score <= next_number - p_kept;
  RETURN next_number;
END $$;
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
