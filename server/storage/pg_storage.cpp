// Accounts, profiles, game records and Qels.

#include "server/storage/pg_storage.h"

#include <charconv>

#include "server/storage/pg_game_records.h"
#include "server/storage/pg_values.h"
#include "server/storage/pg_schema.h"
#include "server/storage/result_change.h"

namespace brisknot::server {

using pg::Connection;
using pg::BytesOfHex;
using pg::HexOf;
using pg::NickKey;

namespace {
constexpr std::string_view kResultsKind = "results ";
// Callers that start the change feed's round trip before its spacing is
// over, unless every request thread waits for it. Most wait on no thread
// (reads of copies), and a round trip costs the database and the feed
// about as much as a dozen requests: under load one round trip a spacing
// serves them best (a batch of the 12 request threads made one every few
// requests, and a p99 several times longer).
constexpr int kCatchUpBatch = 32;
}  // namespace

PgStorage::PgStorage(const std::string& conninfo, int callers)
    : pool_(conninfo),
      feed_(conninfo, kCatchUpBatch, callers, [this](std::string_view change) { Heard(change); }) {
  auto db = pool_.Borrow();
  pg::MigrateSchema(*db);
}

void PgStorage::Heard(std::string_view change) {
  if (change.empty()) {
    top_lists_.ForgetAll();
    newest_lists_.ForgetAll();
    stats_.ForgetAll();
    accounts_.ForgetAll();
    seats_.ForgetAll();
    places_.ForgetAll();
    return;
  }
  // A result's change names its game id and the result: "results <gid> +score:id".
  std::string_view topic = change;
  std::string_view result;
  int gid = 0;
  if (change.starts_with(kResultsKind)) {
    const auto gid_end = change.find(' ', kResultsKind.size());
    topic = change.substr(0, gid_end);
    result = gid_end == std::string_view::npos ? std::string_view() : change.substr(gid_end + 1);
    std::from_chars(topic.data() + kResultsKind.size(), topic.data() + topic.size(), gid);
    places_.Heard(gid, result);
    // Most results rank below every kept list of the best: those lists stay.
    const auto parsed = ParseResultChange(result);
    top_lists_.ForgetWhere(topic, [&](const ListKey& key, const std::vector<RankedResult>& list) {
      return !parsed || ChangesTopList(list, static_cast<std::size_t>(key.second), *parsed);
    });
  } else {
    top_lists_.Forget(topic);
  }
  newest_lists_.Forget(topic);
  stats_.Forget(topic);
  accounts_.Forget(topic);
  seats_.Forget(topic);
}

Storage::Created PgStorage::CreateAccount(const Account& a) {
  const std::string key = NickKey(a.nick);
  return pool_.Transact([&](Connection& db) {
    if (!db.Run("SELECT 1 FROM accounts WHERE nick_key = $1", {key}).Empty()) return Created::NickTaken;
    db.Run("INSERT INTO accounts (nick_key, nick, salt, hash, city, country1, country2, sex, email, dater, "
           "r01, r02, r03, balance, r05, r06) "
           "VALUES ($1,$2,decode($3,'hex'),decode($4,'hex'),$5,$6,$7,$8,$9,$10,$11,$12,$13,$14,$15,$16)",
           {key, a.nick, HexOf(a.password_salt), HexOf(a.password_hash), a.city, a.country1, a.country2, a.sex,
            a.email, a.date_registered, a.r01, a.r02, a.r03, a.balance, a.r05, a.r06});
    db.Run("INSERT INTO game_records (nick_key, kon, best, rating, sessions, konl, score, r1, r2) "
           "VALUES ($1, 0, 0, 0.0, 0, 0, 0, 0, '#')",
           {key});
    return Created::Ok;
  });
}

std::optional<Account> PgStorage::FindAccount(std::string_view nick) {
  const std::string key = NickKey(nick);
  const auto load = [&]() -> std::optional<Account> {
    auto db = pool_.Borrow();
    const auto row = db->Run(
        "SELECT nick, encode(salt,'hex'), encode(hash,'hex'), city, country1, country2, sex, email, dater, "
        "r01, r02, r03, balance, r05, r06 FROM accounts WHERE nick_key = $1",
        {key});
    if (row.Empty()) return std::nullopt;
    Account a;
    a.nick = row.Text(0, 0);
    a.password_salt = BytesOfHex(row.Text(0, 1));
    a.password_hash = BytesOfHex(row.Text(0, 2));
    a.city = row.Text(0, 3);
    a.country1 = row.Text(0, 4);
    a.country2 = row.Text(0, 5);
    a.sex = row.Text(0, 6);
    a.email = row.Text(0, 7);
    a.date_registered = row.Text(0, 8);
    a.r01 = row.Text(0, 9);
    a.r02 = row.Text(0, 10);
    a.r03 = row.Text(0, 11);
    a.balance = row.Int(0, 12);
    a.r05 = row.Int(0, 13);
    a.r06 = row.Int(0, 14);
    return a;
  };
  if (!feed_.CatchUp()) return load();
  return accounts_.Get(pg::AccountTopic(key), 0, load);
}

std::optional<Account> PgStorage::KeptAccount(std::string_view nick) {
  return accounts_.Find(pg::AccountTopic(NickKey(nick)), 0).value_or(std::nullopt);
}

long long PgStorage::CountAccounts() {
  auto db = pool_.Borrow();
  return db->Run("SELECT count(*) FROM accounts").Int(0, 0);
}

bool PgStorage::SaveProfile(std::string_view nick, const Profile& p) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    if (db.Run("SELECT 1 FROM accounts WHERE nick_key = $1", {key}).Empty()) return false;
    db.Run("INSERT INTO profiles (nick_key, p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13) "
           "VALUES ($1,$2,$3,$4,$5,$6,$7,$8,$9,$10,$11,$12,$13,$14,$15) ON CONFLICT (nick_key) DO UPDATE SET "
           "p0=excluded.p0, p1=excluded.p1, p2=excluded.p2, p3=excluded.p3, p4=excluded.p4, p5=excluded.p5, "
           "p6=excluded.p6, p7=excluded.p7, p8=excluded.p8, p9=excluded.p9, p10=excluded.p10, p11=excluded.p11, "
           "p12=excluded.p12, p13=excluded.p13",
           {key, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13]});
    return true;
  });
}

std::optional<Profile> PgStorage::ReadProfile(std::string_view nick) {
  auto db = pool_.Borrow();
  // One statement, so the account and its profile are read at one moment.
  const auto row = db->Run(
      "SELECT p.nick_key IS NOT NULL, p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13 "
      "FROM accounts a LEFT JOIN profiles p ON p.nick_key = a.nick_key WHERE a.nick_key = $1",
      {NickKey(nick)});
  if (row.Empty()) return std::nullopt;
  Profile profile;
  if (row.Text(0, 0) == "t") {
    for (std::size_t i = 0; i < kProfileTexts; ++i) profile[i] = row.Text(0, static_cast<int>(i) + 1);
  }
  return profile;
}

std::optional<GameRecord> PgStorage::ReadGameRecord(std::string_view nick) {
  auto db = pool_.Borrow();
  return pg::SelectGameRecord(*db, NickKey(nick));
}

bool PgStorage::UpdateGameRecord(std::string_view nick, const GameRecordUpdate& update) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    const auto old = pg::SelectGameRecord(db, key, pg::RowLock::kForUpdate);
    if (!old) return false;
    const auto fresh = update(*old);
    if (!fresh) return false;
    pg::WriteGameRecord(db, key, *fresh);
    return true;
  });
}

std::vector<RatingEntry> PgStorage::TopRated(int limit) {
  auto db = pool_.Borrow();
  const auto rows = db->Run(
      "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_records g "
      "JOIN accounts a ON a.nick_key = g.nick_key WHERE g.kon > 0 ORDER BY g.rating DESC, a.nick_key LIMIT $1",
      {limit});
  std::vector<RatingEntry> entries;
  for (int i = 0; i < rows.Count(); ++i) {
    entries.push_back(
        {rows.Text(i, 0), rows.Text(i, 1), rows.Text(i, 2), rows.Text(i, 3), rows.Text(i, 4), rows.Real(i, 5)});
  }
  return entries;
}

long long PgStorage::CountRatedAbove(double rating) {
  auto db = pool_.Borrow();
  return db->Run("SELECT count(*) FROM game_records WHERE kon > 0 AND rating > $1", {rating}).Int(0, 0);
}

namespace {

// Adds `delta` unless the balance would go below zero.
Storage::Moved AddToBalance(Connection& db, const std::string& key, long long delta) {
  const auto row = db.Run("SELECT balance FROM accounts WHERE nick_key = $1 FOR UPDATE", {key});
  if (row.Empty()) return Storage::Moved::UnknownAccount;
  if (row.Int(0, 0) + delta < 0) return Storage::Moved::NotEnough;
  db.Run("UPDATE accounts SET balance = balance + $1 WHERE nick_key = $2", {delta, key});
  return Storage::Moved::Ok;
}

}  // namespace

Storage::Moved PgStorage::ChangeBalance(std::string_view nick, long long delta) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) { return AddToBalance(db, key, delta); });
}

Storage::Moved PgStorage::Transfer(std::string_view from, std::string_view to, long long amount) {
  const std::string from_key = NickKey(from), to_key = NickKey(to);
  return pool_.Transact([&](Connection& db) {
    // Both rows in one order, so two opposite transfers never wait on each other.
    db.Run("SELECT 1 FROM accounts WHERE nick_key IN ($1, $2) ORDER BY nick_key FOR UPDATE", {from_key, to_key});
    if (db.Run("SELECT 1 FROM accounts WHERE nick_key = $1", {to_key}).Empty()) return Moved::UnknownAccount;
    const Moved taken = AddToBalance(db, from_key, -amount);
    if (taken != Moved::Ok) return taken;
    AddToBalance(db, to_key, amount);
    return Moved::Ok;
  });
}

bool PgStorage::ConfirmReward(std::string_view nick, long long amount) {
  const std::string key = NickKey(nick);
  return pool_.Transact([&](Connection& db) {
    return db.Run("UPDATE accounts SET pending_reward = 0 WHERE nick_key = $1 AND pending_reward = $2 "
                  "AND pending_reward > 0",
                  {key, amount})
               .Changed() == 1;
  });
}

}  // namespace brisknot::server
