// The addresses accounts logged in from.

#include "server/storage/pg_storage.h"
#include "server/storage/pg_values.h"

namespace brisknot::server {

using pg::Connection;
using pg::NickKey;

bool PgStorage::IsKnownAddress(std::string_view nick, std::string_view address) {
  auto db = pool_.Borrow();
  return !db->Run("SELECT 1 FROM known_addresses WHERE nick_key = $1 AND address = $2", {NickKey(nick), address})
              .Empty();
}

void PgStorage::RememberAddress(std::string_view nick, std::string_view address, long long now_ms, int kept) {
  const std::string key = NickKey(nick);
  pool_.Transact([&](Connection& db) {
    db.Run("INSERT INTO known_addresses (nick_key, address, last_ms) VALUES ($1, $2, $3) "
           "ON CONFLICT (nick_key, address) DO UPDATE SET last_ms = excluded.last_ms",
           {key, address, now_ms});
    db.Run("DELETE FROM known_addresses WHERE nick_key = $1 AND address NOT IN "
           "(SELECT address FROM known_addresses WHERE nick_key = $1 ORDER BY last_ms DESC LIMIT $2)",
           {key, kept});
    return true;
  });
}

}  // namespace brisknot::server
