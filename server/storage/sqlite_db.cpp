#include "server/storage/sqlite_db.h"

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <stdexcept>

namespace brisknot::server::sqlite {
namespace {

[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

constexpr int kBusyTimeoutMs = 5000;
constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);
// Each pass copies what writers added during the one before, so the pass that
// holds them has little left to do.
constexpr int kPassesWhileWriting = 2;

}  // namespace

Statement::~Statement() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

Statement& Statement::Bind(int index, long long value) {
  sqlite3_bind_int64(statement_, index, value);
  return *this;
}
Statement& Statement::Bind(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
  return *this;
}
Statement& Statement::Bind(int index, std::string_view text) {
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  Fail(sqlite3_db_handle(statement_), "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

long long Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }
std::string Statement::Text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

Connection::Connection(const std::filesystem::path& file, bool full_sync, std::mutex& write_mutex)
    : write_mutex_(write_mutex) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    Fail(db_, "open");
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  Execute("PRAGMA journal_mode=WAL");
  // In WAL mode NORMAL loses nothing when the process is killed; FULL also
  // survives a power cut at the price of one flush per request.
  Execute(full_sync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
  Execute("PRAGMA foreign_keys=ON");
  Execute("PRAGMA wal_autocheckpoint=0");  // the Checkpointer does it
  // A log started again from the beginning is cut back to this size.
  Execute(("PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit)).c_str());
}

Connection::~Connection() {
  for (auto& [sql, statement] : cache_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

void Connection::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "exec";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

// Statements are keyed by their literal's address: every caller passes a
// string literal, so the cache holds one entry per statement in the code.
Statement Connection::Prepare(const char* sql) {
  auto found = cache_.find(sql);
  if (found == cache_.end()) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      Fail(db_, "prepare");
    }
    found = cache_.emplace(sql, statement).first;
  }
  return Statement(found->second);
}

// Called while unwinding: an error here must not throw again.
void Connection::RollbackQuietly() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }

long long Connection::Changes() const { return sqlite3_changes64(db_); }

Transaction::Transaction(Connection& connection, Kind kind)
    : writing_(kind == Kind::Write ? std::unique_lock(connection.write_mutex()) : std::unique_lock<std::mutex>()),
      connection_(connection) {
  connection_.Execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  if (open_) connection_.RollbackQuietly();
}

void Transaction::Commit() {
  connection_.Execute("COMMIT");
  open_ = false;
}

Checkpointer::Checkpointer(ConnectionPool& pool) : pool_(pool), log_(pool.file().string() + "-wal") {
  thread_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kCheckpointInterval, [this] { return stopping_; })) {
      lock.unlock();
      CheckpointNow();
      lock.lock();
    }
  });
}

void Checkpointer::CheckpointNow() {
  try {
    auto db = pool_.Borrow();
    // The log is copied while writers go on. Under a steady stream of writes
    // such a copy never catches up with them, and the log would grow without
    // end: then the last frames are copied with the writers held, the log
    // ends up wholly copied and the next writer starts it from the beginning.
    for (int pass = 0; pass < kPassesWhileWriting; ++pass) db->Execute("PRAGMA wal_checkpoint(PASSIVE)");
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(log_, unknown);
    if (unknown || size <= static_cast<std::uintmax_t>(kLogSizeLimit)) return;
    std::lock_guard writing(db->write_mutex());
    db->Execute("PRAGMA wal_checkpoint(PASSIVE)");
  } catch (const std::exception&) {
    // A checkpoint that cannot run now runs at the next interval.
  }
}

Checkpointer::~Checkpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

}  // namespace brisknot::server::sqlite
