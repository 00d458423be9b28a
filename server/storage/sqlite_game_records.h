#pragma once

#include <optional>
#include <string_view>

#include "server/storage/records.h"
#include "server/storage/sqlite_db.h"

// A player's game record read and written inside a caller's transaction:
// the plain record requests and the rated ones share them.
namespace brisknot::server::sqlite {

std::optional<GameRecord> SelectGameRecord(Connection& db, std::string_view nick);
void WriteGameRecord(Connection& db, std::string_view nick, const GameRecord& record);

}  // namespace brisknot::server::sqlite
