// Accounts, profiles, game records and Qels.

#include "server/storage/sqlite_storage.h"

#include <sqlite3.h>

#include "server/storage/sqlite_game_records.h"
#include "server/storage/sqlite_schema.h"

namespace brisknot::server {

using sqlite::Transaction;

SqliteStorage::SqliteStorage(const std::filesystem::path& file, bool full_sync) : pool_(file, full_sync) {
  auto connection = pool_.Borrow();
  sqlite::CreateSchema(*connection);
}

Storage::Created SqliteStorage::CreateAccount(const Account& a) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  if (db->Prepare("SELECT 1 FROM accounts WHERE nick = ?").Bind(1, a.nick).Step()) return Created::NickTaken;
  db->Prepare(
        "INSERT INTO accounts (nick, salt, hash, city, country1, country2, sex, email, dater, r01, r02, r03, "
        "balance, r05, r06) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
      .Bind(1, a.nick).Bind(2, a.password_salt).Bind(3, a.password_hash).Bind(4, a.city).Bind(5, a.country1)
      .Bind(6, a.country2).Bind(7, a.sex).Bind(8, a.email).Bind(9, a.date_registered).Bind(10, a.r01)
      .Bind(11, a.r02).Bind(12, a.r03).Bind(13, a.balance).Bind(14, a.r05).Bind(15, a.r06)
      .Run();
  db->Prepare("INSERT INTO game_records (nick, kon, best, rating, sessions, konl, score, r1, r2) "
              "VALUES (?, 0, 0, 0.0, 0, 0, 0, 0, '#')")
      .Bind(1, a.nick)
      .Run();
  transaction.Commit();
  return Created::Ok;
}

std::optional<Account> SqliteStorage::FindAccount(std::string_view nick) {
  auto db = pool_.Borrow();
  auto row = db->Prepare(
      "SELECT nick, salt, hash, city, country1, country2, sex, email, dater, r01, r02, r03, balance, r05, r06 "
      "FROM accounts WHERE nick = ?");
  if (!row.Bind(1, nick).Step()) return std::nullopt;
  Account a;
  a.nick = row.Text(0);
  a.password_salt = row.Text(1);
  a.password_hash = row.Text(2);
  a.city = row.Text(3);
  a.country1 = row.Text(4);
  a.country2 = row.Text(5);
  a.sex = row.Text(6);
  a.email = row.Text(7);
  a.date_registered = row.Text(8);
  a.r01 = row.Text(9);
  a.r02 = row.Text(10);
  a.r03 = row.Text(11);
  a.balance = row.Int(12);
  a.r05 = row.Int(13);
  a.r06 = row.Int(14);
  return a;
}

long long SqliteStorage::CountAccounts() {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT count(*) FROM accounts");
  row.Step();
  return row.Int(0);
}

bool SqliteStorage::SaveProfile(std::string_view nick, const Profile& p) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  if (!db->Prepare("SELECT 1 FROM accounts WHERE nick = ?").Bind(1, nick).Step()) return false;
  auto insert = db->Prepare(
      "INSERT OR REPLACE INTO profiles (nick, p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13) "
      "VALUES ((SELECT nick FROM accounts WHERE nick = ?),?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
  insert.Bind(1, nick);
  for (std::size_t i = 0; i < kProfileTexts; ++i) insert.Bind(static_cast<int>(i) + 2, p[i]);
  insert.Run();
  transaction.Commit();
  return true;
}

std::optional<Profile> SqliteStorage::ReadProfile(std::string_view nick) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Read);
  if (!db->Prepare("SELECT 1 FROM accounts WHERE nick = ?").Bind(1, nick).Step()) return std::nullopt;
  Profile profile;
  auto row = db->Prepare("SELECT p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13 FROM profiles "
                         "WHERE nick = ?");
  if (row.Bind(1, nick).Step()) {
    for (std::size_t i = 0; i < kProfileTexts; ++i) profile[i] = row.Text(static_cast<int>(i));
  }
  return profile;
}

std::optional<GameRecord> SqliteStorage::ReadGameRecord(std::string_view nick) {
  auto db = pool_.Borrow();
  return sqlite::SelectGameRecord(*db, nick);
}

bool SqliteStorage::UpdateGameRecord(std::string_view nick, const GameRecordUpdate& update) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  const auto old = sqlite::SelectGameRecord(*db, nick);
  if (!old) return false;
  const auto fresh = update(*old);
  if (!fresh) return false;
  sqlite::WriteGameRecord(*db, nick, *fresh);
  transaction.Commit();
  return true;
}

std::vector<RatingEntry> SqliteStorage::TopRated(int limit) {
  auto db = pool_.Borrow();
  auto row = db->Prepare(
      "SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating FROM game_records g "
      "JOIN accounts a ON a.nick = g.nick WHERE g.kon > 0 ORDER BY g.rating DESC, a.nick LIMIT ?");
  row.Bind(1, static_cast<long long>(limit));
  std::vector<RatingEntry> entries;
  while (row.Step()) entries.push_back({row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Real(5)});
  return entries;
}

long long SqliteStorage::CountRatedAbove(double rating) {
  auto db = pool_.Borrow();
  auto row = db->Prepare("SELECT count(*) FROM game_records WHERE kon > 0 AND rating > ?");
  row.Bind(1, rating).Step();
  return row.Int(0);
}

namespace {

// Adds `delta` unless the balance would go below zero.
Storage::Moved AddToBalance(sqlite::Connection& db, std::string_view nick, long long delta) {
  auto row = db.Prepare("SELECT balance FROM accounts WHERE nick = ?");
  if (!row.Bind(1, nick).Step()) return Storage::Moved::UnknownAccount;
  if (row.Int(0) + delta < 0) return Storage::Moved::NotEnough;
  db.Prepare("UPDATE accounts SET balance = balance + ? WHERE nick = ?").Bind(1, delta).Bind(2, nick).Run();
  return Storage::Moved::Ok;
}

}  // namespace

Storage::Moved SqliteStorage::ChangeBalance(std::string_view nick, long long delta) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  const Moved moved = AddToBalance(*db, nick, delta);
  if (moved == Moved::Ok) transaction.Commit();
  return moved;
}

Storage::Moved SqliteStorage::Transfer(std::string_view from, std::string_view to, long long amount) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  if (!db->Prepare("SELECT 1 FROM accounts WHERE nick = ?").Bind(1, to).Step()) return Moved::UnknownAccount;
  const Moved taken = AddToBalance(*db, from, -amount);
  if (taken != Moved::Ok) return taken;
  AddToBalance(*db, to, amount);
  transaction.Commit();
  return Moved::Ok;
}

bool SqliteStorage::ConfirmReward(std::string_view nick, long long amount) {
  auto db = pool_.Borrow();
  Transaction transaction(*db, Transaction::Kind::Write);
  db->Prepare("UPDATE accounts SET pending_reward = 0 WHERE nick = ? AND pending_reward = ? AND pending_reward > 0")
      .Bind(1, nick).Bind(2, amount).Run();
  if (db->Changes() != 1) return false;
  transaction.Commit();
  return true;
}

}  // namespace brisknot::server
