#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/storage/lease_pool.h"

struct pg_conn;
struct pg_result;

namespace brisknot::server::pg {

// A failed statement with PostgreSQL's five-character error code.
class Error : public std::runtime_error {
 public:
  Error(const std::string& message, std::string sqlstate) : std::runtime_error(message), sqlstate_(std::move(sqlstate)) {}
  // Lost a race to a concurrent transaction: running the whole transaction again
  // gives the answer it would have had alone.
  bool Retryable() const;

 private:
  std::string sqlstate_;
};

// One statement parameter, sent as text.
struct Param {
  Param(long long value) : text(std::to_string(value)) {}
  Param(int value) : text(std::to_string(value)) {}
  Param(double value);
  Param(std::string_view value) : text(value) {}
  Param(const std::string& value) : text(value) {}
  Param(const char* value) : text(value) {}
  std::string text;
};

// The rows a statement returned.
class Rows {
 public:
  explicit Rows(pg_result* result) : result_(result) {}
  Rows(Rows&& other) noexcept : result_(other.result_) { other.result_ = nullptr; }
  Rows(const Rows&) = delete;
  ~Rows();

  int Count() const;
  bool Empty() const { return Count() == 0; }
  long long Changed() const;  // rows an INSERT, UPDATE or DELETE touched
  bool Null(int row, int column) const;
  long long Int(int row, int column) const;
  double Real(int row, int column) const;
  std::string Text(int row, int column) const;

 private:
  pg_result* result_;
};

// One connection with its prepared statements. Not shared between threads
// at the same time.
class Connection {
 public:
  explicit Connection(const std::string& conninfo);
  Connection(const Connection&) = delete;
  ~Connection();

  // `sql` is a string literal: its address names the prepared statement.
  Rows Run(const char* sql, std::initializer_list<Param> params = {});
  void Execute(const char* sql);  // several statements, no parameters
  // Waits until no other transaction holds `key`, and holds it to the end of
  // this one: writers of one thing take turns across every instance.
  void Lock(long long key);
  void RollbackQuietly();
  bool Broken() const;

 private:
  Rows Check(pg_result* result);

  pg_conn* conn_ = nullptr;
  bool lost_ = false;
  std::map<const char*, std::string> prepared_;
};

// Connections to one database. One the database dropped is not kept: the
// next call opens a new one.
class ConnectionPool : public LeasePool<Connection> {
 public:
  explicit ConnectionPool(std::string conninfo)
      : LeasePool([conninfo = std::move(conninfo)] { return std::make_unique<Connection>(conninfo); },
                  [](const Connection& connection) { return !connection.Broken(); }) {}

  // Runs `body(connection)` in one transaction and commits it. Each
  // statement sees what others committed before it began; a body that reads
  // and then writes on what it read locks first (rows FOR UPDATE, or
  // Connection::Lock). A transaction that lost a race for a key, or broke a
  // deadlock, is run again from the start.
  template <class Body>
  auto Transact(Body&& body) {
    return Autocommit([&](Connection& db) {
      db.Run("BEGIN ISOLATION LEVEL READ COMMITTED");
      auto result = body(db);
      db.Run("COMMIT");
      return result;
    });
  }

  // Runs `body(connection)`, whose one statement is a transaction of its
  // own: one round trip. Run again, as Transact is, when it lost a race.
  template <class Body>
  auto Autocommit(Body&& body) {
    for (int attempt = 1;; ++attempt) {
      auto db = Borrow();
      try {
        return body(*db);
      } catch (const Error& error) {
        db->RollbackQuietly();
        if (!error.Retryable() || attempt == kAttempts) throw;
      } catch (...) {
        db->RollbackQuietly();
        throw;
      }
    }
  }

 private:
  static constexpr int kAttempts = 5;
};

}  // namespace brisknot::server::pg
