#pragma once

#include <optional>
#include <string>

#include "server/storage/pg_db.h"
#include "server/storage/records.h"

// A player's game record read and written inside a caller's transaction:
// the plain record requests and the rated ones share them.
namespace brisknot::server::pg {

enum class RowLock { kNone, kForUpdate };

std::optional<GameRecord> SelectGameRecord(Connection& db, const std::string& nick_key, RowLock lock = RowLock::kNone);
void WriteGameRecord(Connection& db, const std::string& nick_key, const GameRecord& record);

}  // namespace brisknot::server::pg
