#pragma once

#include <initializer_list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace brisknot::server::pg {

// A failed statement with PostgreSQL's five-character error code.
class Error : public std::runtime_error {
 public:
  Error(const std::string& message, std::string sqlstate) : std::runtime_error(message), sqlstate_(std::move(sqlstate)) {}
  // Lost to a concurrent transaction: running the whole transaction again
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
  void RollbackQuietly();
  bool Broken() const;

 private:
  Rows Check(pg_result* result);

  pg_conn* conn_ = nullptr;
  std::map<const char*, std::string> prepared_;
};

// Connections for the worker threads: a thread borrows one per call.
class ConnectionPool {
 public:
  explicit ConnectionPool(std::string conninfo) : conninfo_(std::move(conninfo)) {}

  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    ~Lease() { pool_.Return(std::move(connection_)); }
    Connection& operator*() { return *connection_; }
    Connection* operator->() { return connection_.get(); }

   private:
    ConnectionPool& pool_;
    std::unique_ptr<Connection> connection_;
  };

  Lease Borrow();

  // Runs `body(connection)` in one serializable transaction and commits it;
  // a transaction that lost to a concurrent one is run again from the start.
  template <class Body>
  auto Transact(Body&& body) {
    for (int attempt = 1;; ++attempt) {
      auto db = Borrow();
      try {
        db->Run("BEGIN ISOLATION LEVEL SERIALIZABLE");
        auto result = body(*db);
        db->Run("COMMIT");
        return result;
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
  static constexpr int kAttempts = 50;
  void Return(std::unique_ptr<Connection> connection);

  std::string conninfo_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace brisknot::server::pg
