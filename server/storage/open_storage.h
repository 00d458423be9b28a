#pragma once

#include <memory>

#include "server/config/server_config.h"
#include "server/storage/storage.h"

namespace brisknot::server {

// The storage the configuration names: the SQLite file in the data folder,
// or the PostgreSQL database of a connection string. Throws when it cannot
// be opened.
std::unique_ptr<Storage> OpenStorage(const ServerConfig& config);

// What to name in a message about the storage: the file, or "PostgreSQL".
std::string StorageName(const ServerConfig& config);

}  // namespace brisknot::server
