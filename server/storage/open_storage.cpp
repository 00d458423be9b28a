#include "server/storage/open_storage.h"

#include "server/storage/pg_storage.h"
#include "server/storage/sqlite_storage.h"

namespace brisknot::server {
namespace {

constexpr const char* kSqlite = "sqlite";

}  // namespace

std::unique_ptr<Storage> OpenStorage(const ServerConfig& config) {
  if (config.storage == kSqlite) return std::make_unique<SqliteStorage>(config.DatabaseFile(), config.full_sync);
  return std::make_unique<PgStorage>(config.storage, config.http_threads);
}

std::string StorageName(const ServerConfig& config) {
  return config.storage == kSqlite ? config.DatabaseFile().string() : "PostgreSQL";
}

}  // namespace brisknot::server
