#pragma once

#include <filesystem>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "server/storage/lease_pool.h"

struct sqlite3;
struct sqlite3_stmt;

namespace brisknot::server::sqlite {

// One prepared statement, reset and unbound when the use ends.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  Statement(const Statement&) = delete;
  ~Statement();

  Statement& Bind(int index, long long value);
  Statement& Bind(int index, double value);
  Statement& Bind(int index, std::string_view text);
  // True while a row is there; throws on an error.
  bool Step();
  void Run();  // steps to the end
  long long Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  sqlite3_stmt* statement_;
};

// A connection with its cached prepared statements. Not shared between
// threads at the same time.
class Connection {
 public:
  Connection(const std::filesystem::path& file, bool full_sync, std::mutex& write_mutex);
  Connection(const Connection&) = delete;
  ~Connection();

  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  long long Changes() const;
  void RollbackQuietly();
  // Writers of this process take turns here rather than in SQLite's busy
  // handler, which sleeps in steps of many milliseconds.
  std::mutex& write_mutex() { return write_mutex_; }

 private:
  sqlite3* db_ = nullptr;
  std::mutex& write_mutex_;
  std::map<const char*, sqlite3_stmt*> cache_;
};

// A write transaction (BEGIN IMMEDIATE, so two writers never deadlock) or
// a read one; rolled back unless committed.
class Transaction {
 public:
  enum class Kind { Read, Write };
  Transaction(Connection& connection, Kind kind);
  Transaction(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 private:
  std::unique_lock<std::mutex> writing_;
  Connection& connection_;
  bool open_ = true;
};

// The write-ahead log's size on disk once a checkpoint has copied it all.
inline constexpr long long kLogSizeLimit = 4 << 20;

// Connections to one file, sharing this process's turn to write.
class ConnectionPool : public LeasePool<Connection> {
 public:
  ConnectionPool(std::filesystem::path file, bool full_sync)
      : LeasePool([this] { return std::make_unique<Connection>(file_, full_sync_, write_mutex_); }),
        file_(std::move(file)),
        full_sync_(full_sync) {}

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool full_sync_;
  std::mutex write_mutex_;
};

// Copies the write-ahead log into the database on a thread of its own, so
// that requests do not wait for a checkpoint and its flush to disk; under a
// steady stream of writes they wait only while the last few frames are copied.
class Checkpointer {
 public:
  explicit Checkpointer(ConnectionPool& pool);
  Checkpointer(const Checkpointer&) = delete;
  ~Checkpointer();

  // What the thread does at every interval.
  void CheckpointNow();

 private:
  ConnectionPool& pool_;
  const std::filesystem::path log_;  // the write-ahead log beside the database
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace brisknot::server::sqlite
